#include "GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "AboutWindow.h"
#include "DeckChooser.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "StatsWindow.h"
#include "TableWidget.h"

namespace vantrell {

namespace {

QString Caption(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

GameWindow::GameWindow(Framework& framework, std::unique_ptr<GameShell> game,
                       GameWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      framework_(framework),
      game_(std::move(game)),
      options_(std::move(options)) {
    setWindowTitle(MainCaption(framework.profile.GameName, framework.profile.Version));
    tableWidget_ = new TableWidget(game_->table, *this, this);
    setCentralWidget(tableWidget_);
    game_->SetWindows(this);
    BuildMenuBar();

    const QSize design(game_->table.width / 15, game_->table.height / 15);
    QRect area(0, 0, 1280, 1024);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    const double scale = OpeningScale(area.size(), design);
    const int menuHeight = menuBar()->sizeHint().height();
    resize(static_cast<int>(std::lround(design.width() * scale)),
           static_cast<int>(std::lround(design.height() * scale)) + menuHeight);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);

    game_->Load();
    Refresh();
}

GameWindow::~GameWindow() = default;

double GameWindow::OpeningScale(QSize available, QSize design) {
    // Leave room for the window frame and the panels around it.
    const double byWidth = 0.9 * available.width() / design.width();
    const double byHeight = 0.85 * available.height() / design.height();
    const double scale = std::min(byWidth, byHeight);
    // Whole quarter steps keep one-pixel lines crisp.
    return std::max(1.0, std::floor(scale * 4) / 4);
}

void GameWindow::BuildMenuBar() {
    for (const MenuItem& top : game_->menu.bar) {
        if (top.children.empty()) {
            QAction* action = menuBar()->addAction(Caption(top.caption));
            const std::string name = top.name;
            connect(action, &QAction::triggered, this, [this, name] { Command(name); });
            actions_[top.name] = action;
            continue;
        }
        QMenu* menu = menuBar()->addMenu(Caption(top.caption));
        menus_[top.name] = menu;
        for (const MenuItem& item : top.children) {
            if (item.IsSeparator()) {
                actions_[item.name] = menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(Caption(item.caption));
            const std::string name = item.name;
            connect(action, &QAction::triggered, this, [this, name] { Command(name); });
            actions_[item.name] = action;
        }
    }
    RefreshMenus();
}

void GameWindow::RefreshMenus() {
    if (menuRevision_ == game_->menu.revision) {
        return;
    }
    menuRevision_ = game_->menu.revision;
    const Menu& model = game_->menu;
    for (auto& [name, action] : actions_) {
        const MenuItem* item = model.Find(name);
        if (item == nullptr) {
            continue;
        }
        if (!item->IsSeparator()) {
            action->setText(Caption(item->caption));
            action->setCheckable(item->checked || action->isCheckable());
            action->setChecked(item->checked);
        }
        action->setEnabled(item->enabled);
        action->setVisible(item->visible);
    }
    for (auto& [name, menu] : menus_) {
        if (const MenuItem* item = model.Find(name)) {
            menu->setTitle(Caption(item->caption));
            menu->menuAction()->setVisible(item->visible);
            menu->setEnabled(item->enabled);
        }
    }
}

void GameWindow::Refresh() {
    RefreshMenus();
    tableWidget_->TableChanged();
}

void GameWindow::Command(const std::string& name) {
    game_->MenuCommand(name);
    Refresh();
}

void GameWindow::Click(const std::string& control) {
    game_->Click(control);
    Refresh();
}

void GameWindow::Drop(const std::string& source, const std::string& target) {
    game_->Drop(source, target);
    Refresh();
}

void GameWindow::MouseMove(const std::string& control) {
    game_->MouseMove(control);
}

std::string GameWindow::ShowDeckChooser() {
    return vantrell::ShowDeckChooser(this);
}

void GameWindow::ShowStatistics() {
    if (game_->Stats) {
        ShowStatisticsWindow(framework_, this, *game_->Stats, game_->StatsRecord,
                             options_.statsLayout);
        game_->RefreshAverage();
        Refresh();
    }
}

void GameWindow::ShowHelp() {
    ShowHelpWindow(framework_, this, game_->HelpLines(), options_.helpMaximised);
}

void GameWindow::ShowAbout() {
    std::function<void(QWidget*)> openHelp;
    if (game_->Features().aboutHelpButton) {
        openHelp = [this](QWidget* parent) {
            ShowHelpWindow(framework_, parent, game_->HelpLines(), options_.helpMaximised);
        };
    }
    ShowAboutWindow(framework_, this, openHelp);
}

void GameWindow::ExitProgram() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
    close();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    game_->Close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
    event->accept();
}

}  // namespace vantrell
