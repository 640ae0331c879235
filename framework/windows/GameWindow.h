#pragma once

#include <QMainWindow>
#include <map>
#include <memory>

#include "GameShell.h"
#include "ShellWindows.h"
#include "StatsLayout.h"

class QAction;
class QMenu;

namespace vantrell {

class TableWidget;

// How a game's windows differ from the common ones.
struct GameWindowOptions {
    StatsLayout statsLayout = StandardStatsLayout();
    bool helpMaximised = true;
};

// The main window of every game: the menu bar and the card table of a GameShell, the
// windows the shell opens, and the close steps. Input from the table goes to the game,
// then the window shows what changed.
class GameWindow : public QMainWindow, public ShellWindows, private TableEvents {
    Q_OBJECT
  public:
    GameWindow(Framework& framework, std::unique_ptr<GameShell> game,
               GameWindowOptions options = {}, QWidget* parent = nullptr);
    ~GameWindow() override;

    GameShell& Game() { return *game_; }
    TableWidget& Table() { return *tableWidget_; }

    // The scale at which the window opens on a screen of that size: as large as fits
    // comfortably.
    static double OpeningScale(QSize available, QSize design);

    std::string ShowDeckChooser() override;
    void ShowStatistics() override;
    void ShowHelp() override;
    void ShowAbout() override;
    void ExitProgram() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Click(const std::string& control) override;
    void Drop(const std::string& source, const std::string& target) override;
    void MouseMove(const std::string& control) override;
    void BuildMenuBar();
    void RefreshMenus();
    void Refresh();
    void Command(const std::string& name);

    Framework& framework_;
    std::unique_ptr<GameShell> game_;
    GameWindowOptions options_;
    TableWidget* tableWidget_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    int menuRevision_ = -1;
};

}  // namespace vantrell
