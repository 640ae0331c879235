#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "Menu.h"
#include "ShellWindows.h"
#include "Table.h"

namespace vantrell {

class CardDeck;
class StatsFile;

// What a game's window has of the common menus and the statistics record.
struct ShellFeatures {
    bool askNamesMenu = true;
    bool soundMenu = true;
    bool messageSwitches = true;
    bool colorSchemes = true;
    bool aboutHelpButton = true;
    int statsCount = 5;
};

// The main window's shell, without Qt: the common menus and their handlers, the load and
// close steps, the running score display and the game-over flow. Each game derives from
// it, adds its controls to the table, and supplies GameStart and its rules. The Qt window
// draws `table` and `menu` and forwards clicks, drops and menu commands here.
class GameShell : public TableEvents {
  public:
    GameShell(Framework& framework, ShellFeatures features = {});
    ~GameShell() override;
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;

    void SetWindows(ShellWindows* windows) { windows_ = windows; }
    const ShellFeatures& Features() const { return features_; }
    // The game's rules text for the help window, lines as shown.
    virtual std::vector<std::string> HelpLines() const { return {}; }

    // Window load (after the game's controls were added) and close.
    void Load();
    void Close();

    // A menu item or command button by its control name ("gNewGame", "oAsk(1)", ...).
    void MenuCommand(const std::string& name);
    void Click(const std::string& control) override;
    void Drop(const std::string& source, const std::string& target) override;

    // The common commands.
    void NewGame();
    void Exit();
    void ChangePlayers();
    void SetAskPolicy(int item);
    void ChangeDeck();
    void ToggleSound();
    void ToggleInvalidMoveMessages();
    void ToggleGameOverMessage();
    void SetColorScheme(int item);

    void ShowNames();
    // The average label after the record changed outside a game (the statistics window).
    void RefreshAverage();
    void SetColors();
    void ShowScoreSoFar();
    std::string LTAverage() const;
    // The common game-over flow of the patience games.
    void GameEnd();
    // The decimal text of the numeric value of text plus amount; "" counts as 0.
    static std::string StringAdd(const std::string& text, long long amount);

    Framework& framework;
    GameProfile& profile;
    Table table;
    Menu menu;
    std::unique_ptr<CardDeck> Deck;
    std::unique_ptr<StatsFile> Stats;
    // The current player's statistics record, entries numbered from 1.
    std::vector<std::string> StatsRecord;
    bool GameInProgress = false;
    bool GameEnded = false;
    bool ShowInvalidMove = true;
    bool ShowGameOver = true;

    // Message boxes titled with the game's name.
    BoxAnswer AskYesNo(const std::string& text, BoxAnswer defaultButton = BoxAnswer::Yes);
    void Inform(const std::string& text, BoxIcon icon = BoxIcon::None);
    // "Invalid Move!" and its suppression hint, when those messages are on.
    void InvalidMove();
    void PlayIfSoundOn(int handle, bool wait = false) { framework.PlayIfSoundOn(handle, wait); }

  protected:
    // The game's own parts.
    virtual void GameStart() = 0;
    // Load step 12: the game's displays before the average and GameStart.
    virtual void ShowGameDisplays() {}
    // GameEnd step 5: the game's own end steps.
    virtual void GameEndSteps() {}
    // Whether a finished game with this score counts as won.
    virtual bool IsWin(int score) const { return score == 0; }
    // A click or drop the shell does not handle itself.
    virtual void GameClick(const std::string& control) { (void)control; }
    virtual void GameDrop(const std::string& source, const std::string& target) {
        (void)source;
        (void)target;
    }
    virtual bool GameMenuCommand(const std::string& name) {
        (void)name;
        return false;
    }
    // The command buttons that the colour scheme applies to.
    virtual std::vector<std::string> SchemeButtons() const { return {"cmdNewGame", "cmdExit"}; }
    // The picture the stock shows for the chosen back (Lanwick: imgBack).
    virtual void ShowStockBack();

    void ReadCurrentStats();
    void UpdateStats(int score);
    void SetLabel(const std::string& name, const std::string& text);
    void SetVisible(const std::string& name, bool visible);

  private:
    void BuildMenu();
    void SetSwitchCaption(const std::string& item, bool shown, const std::string& what,
                          const std::string& ending);

    ShellFeatures features_;
    ShellWindows* windows_ = nullptr;
    bool closed_ = false;
};

}  // namespace vantrell
