/*
 * Hosts a GameShell in a Qt main window. The constructor builds the menu bar from the shell's menu
 * model and sizes the window to a scale of the table's design; Start then runs the shell's load
 * steps. Every path by which input reaches the game (menu commands, table events and timed steps
 * through After) ends in Refresh, which brings the menus up to date and redraws the table. The
 * shell holds this window as its ShellWindows and Pacer until the destructor clears both.
 */
#include "GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "AboutWindow.h"
#include "DeckChooser.h"
#include "HelpWindow.h"
#include "StatsWindow.h"
#include "TableWidget.h"
#include "Text.h"

namespace vantrell {

namespace {

QString Caption(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// For a game named "Topsuit" the caption begins "Vantrell presents TOPSUIT  (".
QString MainCaption(const std::string& gameName, const std::string& version) {
    return QString::fromStdString("Vantrell presents " + UpperCase(gameName) + "  (" + version +
                                  ")");
}

GameWindow::GameWindow(Framework& framework, std::unique_ptr<GameShell> game,
                       GameWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      framework_(framework),
      game_(std::move(game)),
      options_(std::move(options)) {
    setWindowTitle(MainCaption(framework.profile.GameName, framework.profile.Version));
    // The table widget is a child of this window and reports its events back through the
    // TableEvents interface passed in as *this.
    tableWidget_ = new TableWidget(game_->table, *this, this);
    setCentralWidget(tableWidget_);
    // The shell receives this window as its windows and its pacer before any menu exists; the
    // destructor withdraws both before the shell is destroyed.
    game_->SetWindows(this);
    game_->SetPacer(this);
    BuildMenuBar();

    // The table's design size is divided by 15: a table of 9600 by 7200 gives 640 by 480.
    const QSize design(game_->table.width / 15, game_->table.height / 15);
    // A 1280 by 1024 area is used when Qt reports no primary screen.
    QRect area(0, 0, 1280, 1024);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    const double scale = OpeningScale(area.size(), design);
    const int menuHeight = menuBar()->sizeHint().height();
    // The menu bar's height is added on top of the scaled size, so the table itself gets the full
    // scaled size.
    resize(static_cast<int>(std::lround(design.width() * scale)),
           static_cast<int>(std::lround(design.height() * scale)) + menuHeight);
    // The window is centred within the available area, whose origin need not be 0,0.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

GameWindow::~GameWindow() {
    game_->SetPacer(nullptr);
    game_->SetWindows(nullptr);
}

void GameWindow::Start() {
    game_->Load();
    Refresh();
}

double GameWindow::OpeningScale(QSize available, QSize design) {
    // Leave room for the window frame and the panels around it.
    const double byWidth = 0.9 * available.width() / design.width();
    const double byHeight = 0.85 * available.height() / design.height();
    // Worked example: available 1920 by 1040 with design 640 by 480 gives byWidth 2.7 and byHeight
    // about 1.84. The smaller is floored to quarters, giving 1.75. A screen smaller than the
    // design still opens at scale 1.
    const double scale = std::min(byWidth, byHeight);
    // Whole quarter steps keep one-pixel lines crisp.
    return std::max(1.0, std::floor(scale * 4) / 4);
}

void GameWindow::BuildMenuBar() {
    // Clearing everything first lets RefreshMenus rebuild the whole bar when the layout changes;
    // otherwise the maps would keep pointers to actions the bar no longer holds.
    menuBar()->clear();
    actions_.clear();
    menus_.clear();
    // The lambda is generic so it serves both the menu bar, for top-level items without children,
    // and a drop-down menu. WindowShortcut makes each shortcut act only while this window is
    // active.
    auto addAction = [this](auto* owner, const MenuItem& item) {
        QAction* action = owner->addAction(Caption(item.caption));
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(Caption(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const std::string name = item.name;
        connect(action, &QAction::triggered, this, [this, name] { Command(name); });
        // Actions are keyed by item name, so of two items with the same name only the last stays
        // in the map.
        actions_[item.name] = action;
    };
    for (const MenuItem& top : game_->menu.bar) {
        if (top.children.empty()) {
            addAction(menuBar(), top);
            continue;
        }
        QMenu* menu = menuBar()->addMenu(Caption(top.caption));
        menus_[top.name] = menu;
        for (const MenuItem& item : top.children) {
            if (item.IsSeparator()) {
                // Separators are stored too, so that their visibility and enabled state follow the
                // model.
                actions_[item.name] = menu->addSeparator();
            } else {
                addAction(menu, item);
            }
        }
    }
    // This snapshot is what RefreshMenus compares with to notice items being added or removed.
    menuLayout_ = game_->menu.Layout();
}

void GameWindow::RefreshMenus() {
    const Menu& model = game_->menu;
    // A changed layout rebuilds the bar; otherwise only the texts and states of the existing
    // actions and menus are updated.
    if (model.Layout() != menuLayout_) {
        BuildMenuBar();
    }
    for (auto& [name, action] : actions_) {
        const MenuItem* item = model.Find(name);
        if (item == nullptr) {
            // An action whose item the model no longer finds is left as it is.
            continue;
        }
        if (!item->IsSeparator()) {
            action->setText(Caption(item->caption));
            // Once an action has been checkable it stays checkable, so a toggle item keeps its
            // check mark space after being unchecked. An item that was never checked gets none.
            action->setCheckable(item->checked || action->isCheckable());
            action->setChecked(item->checked);
        }
        action->setEnabled(item->enabled);
        action->setVisible(item->visible);
    }
    for (auto& [name, menu] : menus_) {
        if (const MenuItem* item = model.Find(name)) {
            menu->setTitle(Caption(item->caption));
            // A menu is hidden through its menu action, which removes its title from the bar.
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

void GameWindow::Handle(const ControlEvent& event) {
    game_->Handle(event);
    Refresh();
}

bool GameWindow::MayDrop(const ControlRef& source, const ControlRef& target) const {
    return game_->MayDrop(source, target);
}

void GameWindow::After(int milliseconds, std::function<void()> step) {
    // A negative delay runs as 0. The timer belongs to this window, so the step is dropped if the
    // window goes first. After the step, the window refreshes as it does for any other input.
    QTimer::singleShot(std::max(0, milliseconds), this, [this, step = std::move(step)] {
        step();
        Refresh();
    });
}

std::string GameWindow::ShowDeckChooser() {
    return vantrell::ShowDeckChooser(this);
}

void GameWindow::ShowStatistics() {
    // Without a Stats object the command does nothing.
    if (game_->Stats) {
        ShowStatisticsWindow(framework_, this, *game_->Stats, game_->StatsRecord,
                             options_.statsLayout);
        // After the modal statistics window returns, the shell recomputes its average and the
        // window shows it.
        game_->RefreshAverage();
        Refresh();
    }
}

void GameWindow::ShowHelp() {
    ShowHelpWindow(framework_, this, game_->HelpLines(), options_.helpMaximised);
}

void GameWindow::ShowAbout() {
    std::function<void(QWidget*)> openHelp;
    // The About window gets a help opener only for games whose features ask for it; otherwise the
    // function stays empty.
    if (game_->Features().aboutHelpButton) {
        openHelp = [this](QWidget* parent) {
            // Help opens over the window passed in as parent, which is the About window, not over
            // the main window.
            ShowHelpWindow(framework_, parent, game_->HelpLines(), options_.helpMaximised);
        };
    }
    ShowAboutWindow(framework_, this, openHelp);
}

void GameWindow::ExitProgram() {
    // The other visible top-level windows close first, then this one; its closeEvent runs the
    // game's close steps.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
    close();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The goodbye sound plays to its end in the close steps; the window leaves at once.
    hide();
    // The shell's close steps run after hiding. The remaining top-level windows are then closed,
    // so none outlives the main window.
    game_->Close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
    event->accept();
}

}  // namespace vantrell
