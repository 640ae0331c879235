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
class GameWindow : public QMainWindow, public ShellWindows, private TableEvents, private Pacer {
    Q_OBJECT
  public:
    GameWindow(Framework& framework, std::unique_ptr<GameShell> game,
               GameWindowOptions options = {}, QWidget* parent = nullptr);
    ~GameWindow() override;

    // The second step of the window's start, once a game's window subclass exists: the
    // shell's load steps and the first rendering.
    void Start();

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

    // Brings the menus and the table up to date with the game.
    void Refresh();

  private:
    void Handle(const ControlEvent& event) override;
    bool MayDrop(const ControlRef& source, const ControlRef& target) const override;
    void After(int milliseconds, std::function<void()> step) override;
    void BuildMenuBar();
    void RefreshMenus();
    void Command(const std::string& name);

    Framework& framework_;
    std::unique_ptr<GameShell> game_;
    GameWindowOptions options_;
    TableWidget* tableWidget_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::vector<std::string> menuLayout_;
};

// "Vantrell presents " + the name in capitals + "  (" + version + ")".
QString MainCaption(const std::string& gameName, const std::string& version);

}  // namespace vantrell
