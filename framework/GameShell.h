#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "Menu.h"
#include "Pacer.h"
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

// How GameStart was reached: the window's load, New Game (also Change Players), and the
// replays of a listed game that some games offer.
namespace StartKind {
inline const std::string First = "First";
inline const std::string New = "New";
inline const std::string Old = "Old";
inline const std::string Repeat = "Repeat";
}  // namespace StartKind

// The main window's shell, without Qt: the common menus and their handlers, the load and
// close steps, the running score display and the game-over flow. Each game derives from
// it, adds its controls to the table, keeps its state, and renders the table from that
// state in Render, which the shell calls after every load, event, menu command and paced
// step. The Qt window draws `table` and `menu` and forwards events and commands here.
class GameShell : public TableEvents {
  public:
    GameShell(Framework& framework, ShellFeatures features = {});
    ~GameShell() override;
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;

    void SetWindows(ShellWindows* windows) { windows_ = windows; }
    // Without a pacer, paused steps run at once after the handler that asked for them.
    void SetPacer(Pacer* pacer) { pacer_ = pacer; }
    const ShellFeatures& Features() const { return features_; }
    // The game's rules text for the help window, lines as shown.
    virtual std::vector<std::string> HelpLines() const { return {}; }

    // Window load (after the game's controls were added) and close.
    void Load();
    void Close();

    // The player's input, as the window forwards it.
    void Handle(const ControlEvent& event) override;
    bool MayDrop(const ControlRef& source, const ControlRef& target) const override;
    // A menu item or command button by its name ("gNewGame", "oAsk(1)", "cmdExit").
    void MenuCommand(const std::string& name);
    void Click(const ControlRef& control) { Handle(ControlEvent::Click(control)); }
    void DoubleClick(const ControlRef& control) { Handle(ControlEvent::DoubleClick(control)); }
    void Drop(const ControlRef& source, const ControlRef& target) {
        Handle(ControlEvent::Drop(source, target));
    }

    // Paced play: next runs after the pause. Until it has run, events that the game does
    // not accept during a pause are ignored. Pauses cancelled (New Game) never run.
    void Pause(int milliseconds, std::function<void()> next);
    bool Paused() const { return pausesPending_ > 0; }
    void CancelPauses();

    // The common commands; the virtual ones are the games' to replace.
    virtual void NewGame();
    void Exit();
    virtual void ChangePlayers();
    void SetAskPolicy(int item);
    virtual void ChangeDeck();
    void ToggleSound();
    void ToggleInvalidMoveMessages();
    void ToggleGameOverMessage();
    void SetColorScheme(int item);

    virtual void ShowNames();
    // The average label after the record changed outside a game (the statistics window).
    void RefreshAverage();
    virtual void SetColors();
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

    // Message boxes titled with the game's name, shown over the table as it is now.
    BoxAnswer AskYesNo(const std::string& text, BoxAnswer defaultButton = BoxAnswer::Yes);
    void Inform(const std::string& text, BoxIcon icon = BoxIcon::None);
    // "Invalid Move!" and its suppression hint, when those messages are on.
    void InvalidMove();
    void PlayIfSoundOn(const std::string& sound, bool wait = false) {
        framework.PlayIfSoundOn(sound, wait);
    }

  protected:
    // The game's own parts.
    virtual void GameStart(const std::string& kind) = 0;
    // Sets the game's controls from its state.
    virtual void Render() {}
    // Load step 12: the game's displays before the average and GameStart.
    virtual void ShowGameDisplays() {}
    // GameEnd step 5: the game's own end steps.
    virtual void GameEndSteps() {}
    // Whether a finished game with this score counts as won.
    virtual bool IsWin(int score) const { return score == 0; }
    // The game-over box's text for this headline and score.
    virtual std::string GameOverText(const std::string& headline, int score) const;
    // Whether lblNowPlaying still shows: Change Players renames it only then.
    virtual bool NowPlayingShown() const { return true; }

    // Input the shell does not handle itself. A click on a control with a bound handler
    // (OnClick) runs that handler instead of GameClick.
    virtual void GameClick(const ControlRef& control) { (void)control; }
    virtual void GameDrop(const ControlRef& source, const ControlRef& target) {
        (void)source;
        (void)target;
    }
    // Whether the picture source may land on target now; asked without acting.
    virtual bool GameMayDrop(const ControlRef& source, const ControlRef& target) const {
        (void)source;
        (void)target;
        return false;
    }
    // One drop target per foundation: a double-clicked card goes to the one of them that
    // takes it, when exactly one does.
    virtual std::vector<ControlRef> Foundations() const { return {}; }
    virtual void GameChange(const ControlRef& control, int value) {
        (void)control;
        (void)value;
    }
    virtual void GameRowClick(const ControlRef& control, int row) {
        (void)control;
        (void)row;
    }
    // The pointer moved over an enabled control (a chooser drawn on the table follows it).
    virtual void GameMouseMove(const ControlRef& control) { (void)control; }
    // Whether the event may run while a pause is pending.
    virtual bool AcceptsDuringPause(const ControlEvent& event) const {
        (void)event;
        return false;
    }
    // The command buttons that the colour scheme applies to.
    virtual std::vector<std::string> SchemeButtons() const { return {"cmdNewGame", "cmdExit"}; }
    // The picture the stock shows for the chosen back (Lanwick: imgBack).
    virtual void ShowStockBack();

    // A click on control runs handler (command buttons, the stock, clickable labels).
    void OnClick(const ControlRef& control, std::function<void()> handler);
    // A menu item with its handler, ready for menu.Insert.
    static MenuItem Command(std::string name, std::string caption, std::function<void()> handler);

    // The common displays of a game in play: the status reads "Now Playing" and the
    // game-over labels are hidden.
    void ClearEndDisplays();
    void ReadCurrentStats();
    void UpdateStats(int score);
    void SetLabel(const ControlRef& name, const std::string& text);
    void SetVisible(const ControlRef& name, bool visible);

  private:
    void BuildMenu();
    void SetSwitchCaption(const std::string& item, bool shown, const std::string& what,
                          const std::string& ending);
    void Dispatch(const ControlEvent& event);
    void PlayOnFoundation(const ControlRef& source);
    // Runs the steps queued without a pacer, then renders.
    void Settle();

    ShellFeatures features_;
    ShellWindows* windows_ = nullptr;
    Pacer* pacer_ = nullptr;
    std::map<ControlRef, std::function<void()>> clickHandlers_;
    std::deque<std::function<void()>> queuedSteps_;
    int pausesPending_ = 0;
    int pauseGeneration_ = 0;
    int handlerDepth_ = 0;
    bool closed_ = false;
};

}  // namespace vantrell
