/*
 * Drives the GameShell base class through small test subclasses. TinyGame builds a table of the
 * labels and buttons the shell updates and records each GameStart. FakeWindows counts the
 * secondary windows the shell opens, and the Shell fixture prepares a profile in a temporary
 * folder before loading a game. Tests send menu and button names to MenuCommand, then read back
 * the profile's Settings and GameString, the table controls, the menu items and the message boxes
 * FakeServices recorded. PacedGame and ManualPacer add drop rules and deferred steps to test
 * pausing.
 */
#include <gtest/gtest.h>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "GameFixtures.h"
#include "GameShell.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// A table with the shell's common controls and a game that ends on demand.
class TinyGame : public GameShell {
  public:
    // Registers every label, the two buttons and the card-back picture the shell writes to, so
    // lookups such as table["lblPlayer"] in the tests find a control.
    explicit TinyGame(Framework& framework) : GameShell(framework) {
        for (const char* name : {"lblPlayer", "lblAvg", "lblStatus", "lblYourScore", "lblPlScore",
                                 "lblYouWin", "lblNowPlaying", "lblScoreSoFar", "lblCredit"}) {
            Control label;
            label.name = name;
            label.kind = ControlKind::Label;
            table.Add(label);
        }
        for (const char* name : {"cmdNewGame", "cmdExit", "imgBack"}) {
            Control control;
            control.name = name;
            control.kind =
                std::string(name) == "imgBack" ? ControlKind::Picture : ControlKind::Button;
            table.Add(control);
        }
    }
    int starts = 0;
    std::vector<std::string> kinds;
    // Marks a game as under way without ending it, which is what makes New Game and player changes
    // ask before restarting.
    void Play() { GameInProgress = true; }
    // Sets the current player's score, then runs the shell's end-of-game path, which shows the win
    // box and status unless suppressed.
    void Finish(int score) {
        profile.Current().Score = score;
        GameEnd();
    }

  protected:
    // Resets both game flags so every new game starts not in progress, and sets a nonzero score,
    // so end-of-game tests must set their own through Finish. ShowNames fills the player labels
    // checked after Load.
    void GameStart(const std::string& kind) override {
        kinds.push_back(kind);
        ++starts;
        GameEnded = false;
        GameInProgress = false;
        profile.Current().Score = 52;
        ShowNames();
    }
};

class FakeWindows : public ShellWindows {
  public:
    // The tag ShowDeckChooser returns; the shell treats an empty tag as a chooser closed without a
    // choice, and tag 4 as deck 5.
    std::string deckTag = "0";
    int statistics = 0, help = 0, about = 0, exits = 0;
    std::string ShowDeckChooser() override { return deckTag; }
    void ShowStatistics() override { ++statistics; }
    void ShowHelp() override { ++help; }
    void ShowAbout() override { ++about; }
    void ExitProgram() override { ++exits; }
};

class Shell : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeServices services;
    // Declared after folder and services because members are built in declaration order and the
    // Framework constructor takes both.
    Framework framework{services, folder.Path()};
    FakeWindows windows;
    std::unique_ptr<TinyGame> game;

    // PrepareGame must succeed first. A given Settings string then replaces the prepared one, and
    // DeriveOptions runs again so derived profile values such as DeckNumber follow it before the
    // game loads.
    void Start(const std::string& settings = "", const std::string& gameString = "") {
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
        if (!settings.empty()) {
            framework.profile.Settings = settings;
            DeriveOptions(framework, GameConstantsFor("Lanwick"));
        }
        if (!gameString.empty())
            framework.profile.GameString = gameString;
        game = std::make_unique<TinyGame>(framework);
        game->SetWindows(&windows);
        game->Load();
        // Boxes shown during Load are dropped, so each test sees only those its own commands
        // raise.
        services.messages.clear();
    }
};

// After Load the defaults apply: one GameStart, an empty average shown as 0.00, the oAsk(1) choice
// checked and card back 3.
TEST_F(Shell, LoadStartsAGameAndShowsThePlayer) {
    Start();
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(game->table["lblPlayer"].text, "You");
    EXPECT_EQ(game->table["lblNowPlaying"].text, "*** You ***");
    EXPECT_EQ(game->table["lblAvg"].text, "0.00");
    EXPECT_TRUE(game->menu["oAsk(1)"].checked);
    EXPECT_FALSE(game->menu["oAsk(0)"].checked);
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(3));
}

// The shell asks only when GameInProgress is set and GameEnded is not. A No answer leaves the game
// running; a Yes, or no question at all, starts another.
TEST_F(Shell, NewGameAsksOnlyWhileAGameIsInProgressAndNotEnded) {
    Start();
    game->MenuCommand("gNewGame");  // not yet in progress
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->starts, 2);

    game->Play();
    services.answers = {BoxAnswer::No};
    game->MenuCommand("cmdNewGame");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Current game will be terminated and a new one started.\r\r\nAre you sure?");
    EXPECT_EQ(services.messages[0].title, "Lanwick");
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Question);
    EXPECT_EQ(game->starts, 2);

    services.answers = {BoxAnswer::Yes};
    game->MenuCommand("gNewGame");
    EXPECT_EQ(game->starts, 3);

    game->Play();
    game->GameEnded = true;
    services.messages.clear();
    game->MenuCommand("gNewGame");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->starts, 4);
}

// Setting the first player's name to YOU against the existing You counts as no change, so the
// shell neither asks nor re-reads statistics, and the marker in StatsRecord[1] survives.
TEST_F(Shell, ChangePlayersKeepingTheFirstPlayerChangesNothing) {
    Start();
    game->StatsRecord[1] = "9";  // a marker that a re-read would overwrite
    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "YOU"; };
    game->MenuCommand("oPlayers");
    EXPECT_EQ(services.namesDialogShown, 1);
    EXPECT_EQ(game->StatsRecord[1], "9");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->starts, 1);
}

// A new first player brings a question about a new game and updated labels; once GameEnded is set,
// the labels change without a question or a restart.
TEST_F(Shell, ChangePlayersAsksForANewGameUnlessTheGameEnded) {
    Start();
    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "Anna"; };
    services.answers = {BoxAnswer::Yes};
    game->MenuCommand("oPlayers");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Start a new game?");
    EXPECT_EQ(game->starts, 2);
    EXPECT_EQ(game->table["lblPlayer"].text, "Anna");
    EXPECT_EQ(game->table["lblNowPlaying"].text, "*** Anna ***");

    services.messages.clear();
    game->GameEnded = true;
    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "Ben"; };
    game->MenuCommand("oPlayers");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->starts, 2);
    EXPECT_EQ(game->table["lblPlayer"].text, "Ben");
}

struct SwitchCase {
    std::string command;
    std::string settings;
    std::string gameString;
    std::string caption;
};

// Each row names a menu command and the Settings and GameString it leaves. oSound writes F at
// Settings position 2, and the two message items write S at GameString position 1 or 2. The oAsk
// choices write position 3 and the oColor choices positions 4 to 5.
TEST_F(Shell, SwitchesWriteTheirPositions) {
    const SwitchCase cases[] = {
        {"oSound", "1FD01C0", "ZZ", "Turn &Sound ON"},
        {"oIMmsg", "1SD01C0", "SZ", "Activate \"Invalid Move\" messages"},
        {"oGOmsg", "1SD01C0", "ZS", "Activate \"Game is Over\" message"},
        {"oAsk(0)", "1SN01C0", "ZZ", ""},
        {"oAsk(2)", "1SA01C0", "ZZ", ""},
        {"oColor(1)", "1SD02C0", "ZZ", ""},
    };
    for (const SwitchCase& c : cases) {
        Start();
        game->MenuCommand(c.command);
        EXPECT_EQ(framework.profile.Settings, c.settings) << c.command;
        EXPECT_EQ(framework.profile.GameString, c.gameString) << c.command;
        if (!c.caption.empty()) {
            EXPECT_EQ(game->menu[c.command].caption, c.caption);
        }
        game->MenuCommand(c.command);  // switches back (the policy and colour items stay)
    }
    // Toggling oGOmsg twice restores GameString and the caption that offers suppression.
    Start();
    game->MenuCommand("oGOmsg");
    game->MenuCommand("oGOmsg");
    EXPECT_EQ(framework.profile.GameString, "ZZ");
    EXPECT_EQ(game->menu["oGOmsg"].caption, "Suppress \"Game is Over\" message");
}

// A stored colour code of 07 checks the first scheme item and is left as stored. Only choosing an
// item rewrites it, here to 02, and restyles the buttons.
TEST_F(Shell, AStoredColourSevenChecksSchemeOneAndStaysSeven) {
    Start("1SD07C0");
    EXPECT_TRUE(game->menu["oColor(0)"].checked);
    EXPECT_FALSE(game->menu["oColor(1)"].checked);
    EXPECT_EQ(framework.profile.Settings, "1SD07C0");
    EXPECT_EQ(game->table["cmdNewGame"].backColor, kButtonFace);
    game->MenuCommand("oColor(1)");
    EXPECT_EQ(framework.profile.Settings, "1SD02C0");
    EXPECT_EQ(game->table["cmdExit"].backColor, 0xC0C0C0u);
}

// The chooser's tag is the zero-based deck, so tag 4 selects deck 5. The deck is stored in
// Settings position 6 as a letter counted from A: deck 3 is C, 5 is E and 7 is G.
TEST_F(Shell, CardBackFiveStoresE) {
    Start();
    windows.deckTag = "4";
    game->MenuCommand("oDeck");
    EXPECT_EQ(framework.profile.DeckNumber, 5);
    EXPECT_EQ(framework.profile.Settings, "1SD01E0");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(5));
}

// An empty tag keeps deck 7, read from the G in Settings, and leaves the stored string as it was.
TEST_F(Shell, AChooserClosedWithoutAClickKeepsTheBackInUse) {
    Start("1SD01G0");
    windows.deckTag = "";
    game->MenuCommand("oDeck");
    EXPECT_EQ(framework.profile.DeckNumber, 7);
    EXPECT_EQ(framework.profile.Settings, "1SD01G0");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(7));
}

TEST_F(Shell, TheLoadStartsTheFirstGameAndNewGameTheNext) {
    Start();
    game->MenuCommand("gNewGame");
    EXPECT_EQ(game->kinds, (std::vector<std::string>{"First", "New"}));
}

// Insert places gUndo before gExit in mnuGame, which changes the layout. MenuCommand then finds it
// by name and runs its handler, and the shell's own items keep their shortcuts.
TEST_F(Shell, AnItemAGameAddsIsDispatchedFromTheMenuTreeWithItsShortcut) {
    Start();
    int undos = 0;
    MenuItem undo;
    undo.name = "gUndo";
    undo.caption = "&Undo";
    undo.shortcut = "Ctrl+Z";
    undo.handler = [&undos] { ++undos; };
    const std::vector<std::string> before = game->menu.Layout();
    game->menu.Insert("mnuGame", undo, "gExit");
    EXPECT_NE(game->menu.Layout(), before) << "the window rebuilds its bar";
    game->MenuCommand("gUndo");
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(game->menu["gNewGame"].shortcut, "F2");
    EXPECT_EQ(game->menu["gExit"].shortcut, "Ctrl+Q");
    EXPECT_EQ(game->menu["hHow"].shortcut, "F1");
    game->MenuCommand("hHow");
    EXPECT_EQ(windows.help, 1);
    game->MenuCommand("cmdExit");
    EXPECT_EQ(windows.exits, 1) << "a command button runs its menu item's handler";
}

// An empty parent name inserts on the bar itself, before the named sibling mnuStatistics.
TEST_F(Shell, AnItemInsertedWithoutAParentGoesOnTheMenuBar) {
    Start();
    int shown = 0;
    MenuItem scoring;
    scoring.name = "mnuScoring";
    scoring.caption = "&Scoring";
    scoring.handler = [&shown] { ++shown; };
    game->menu.Insert("", scoring, "mnuStatistics");
    std::vector<std::string> bar;
    for (const MenuItem& item : game->menu.bar) {
        bar.push_back(item.name);
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"mnuGame", "mnuOptions", "mnuScoring", "mnuStatistics",
                                             "mnuHelp"}));
    game->MenuCommand("mnuScoring");
    EXPECT_EQ(shown, 1);
}

// A game with two foundations that take only cards of their own colour, and a dealing
// sequence paced by pauses.
class PacedGame : public TinyGame {
  public:
    using TinyGame::TinyGame;
    std::vector<std::string> drops;
    std::vector<int> dealt;
    std::string colour = "red";

    // Queues one 500 ms pause per card, each recording its card number when it runs; the pauses
    // run in the order queued.
    void Deal(int cards) {
        for (int i = 1; i <= cards; ++i) {
            Pause(500, [this, i] { dealt.push_back(i); });
        }
    }

  protected:
    // Records each drop the shell accepts as source text, a >, then target text.
    void GameDrop(const ControlRef& source, const ControlRef& target) override {
        drops.push_back(source.Text() + ">" + target.Text());
    }
    // Only imgCard controls may drop, and only on the foundation whose index matches colour, so
    // with the default red just lblFound(0) takes a card.
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override {
        return source.name == "imgCard" && target == Indexed("lblFound", colour == "red" ? 0 : 1);
    }
    std::vector<ControlRef> Foundations() const override {
        return {Indexed("lblFound", 0), Indexed("lblFound", 1)};
    }
};

class ManualPacer : public Pacer {
  public:
    std::vector<std::pair<int, std::function<void()>>> steps;
    // Stores the step instead of scheduling it, so the test decides when each one runs.
    void After(int milliseconds, std::function<void()> step) override {
        steps.emplace_back(milliseconds, std::move(step));
    }
    // Runs the oldest step. The step is moved out and erased before it runs, so a step that queues
    // another does not disturb the vector mid-erase. It must not be called when steps is empty.
    void RunNext() {
        auto step = std::move(steps.front().second);
        steps.erase(steps.begin());
        step();
    }
};

class PacedShell : public Shell {
  protected:
    std::unique_ptr<PacedGame> paced;
    // Same preparation as Start without settings overrides, but builds a PacedGame so its drop and
    // pause overrides apply.
    void StartPaced() {
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
        paced = std::make_unique<PacedGame>(framework);
        paced->SetWindows(&windows);
        paced->Load();
    }
};

// A double-click plays the card to the foundation GameMayDrop accepts; no foundation accepts
// imgStock, so nothing more is dropped.
TEST_F(PacedShell, DoubleClickPlaysTheOneLegalFoundationOnly) {
    StartPaced();
    paced->DoubleClick("imgCard(3)");
    EXPECT_EQ(paced->drops, std::vector<std::string>{"imgCard(3)>lblFound(0)"});
    paced->DoubleClick("imgStock");
    EXPECT_EQ(paced->drops.size(), 1u) << "no foundation takes it";
    EXPECT_TRUE(paced->MayDrop("imgCard(3)", "lblFound(0)"));
    EXPECT_FALSE(paced->MayDrop("imgCard(3)", "lblFound(1)"));
}

// While steps are pending the shell reports Paused, ignores drops and refuses MayDrop; it resumes
// only after the last queued step has run.
TEST_F(PacedShell, PausedStepsRunInOrderAndBlockTableInputUntilDone) {
    StartPaced();
    ManualPacer pacer;
    paced->SetPacer(&pacer);
    paced->Deal(3);
    ASSERT_EQ(pacer.steps.size(), 3u);
    EXPECT_EQ(pacer.steps[0].first, 500);
    EXPECT_TRUE(paced->Paused());
    paced->Drop("imgCard(1)", "lblFound(0)");
    EXPECT_TRUE(paced->drops.empty()) << "a drop during a pause is ignored";
    EXPECT_FALSE(paced->MayDrop("imgCard(1)", "lblFound(0)"));
    pacer.RunNext();
    pacer.RunNext();
    EXPECT_EQ(paced->dealt, (std::vector<int>{1, 2}));
    pacer.RunNext();
    EXPECT_FALSE(paced->Paused());
    paced->Drop("imgCard(1)", "lblFound(0)");
    EXPECT_EQ(paced->drops.size(), 1u);

    // New Game cancels the steps still to come.
    paced->Deal(2);
    // New Game cancels the pending deal: Paused is false at once, and the two steps still held by
    // the pacer do nothing when run, so dealt keeps the first deal's three cards.
    paced->MenuCommand("gNewGame");
    EXPECT_FALSE(paced->Paused());
    pacer.RunNext();
    pacer.RunNext();
    EXPECT_EQ(paced->dealt.size(), 3u);
}

// With no pacer set, each pause runs its step at once, in order.
TEST_F(PacedShell, WithoutAPacerThePausesAreZero) {
    StartPaced();
    paced->Deal(3);
    EXPECT_EQ(paced->dealt, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(paced->Paused());
}

// A first game finished with score 0 shows the win box with no icon, the win label and Game Over,
// and records 0 as the best score.
TEST_F(Shell, AFirstWonGameShowsTheWinMessage) {
    Start();
    game->Play();
    game->Finish(0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "YOU WIN!!    YOU WIN!!    YOU WIN!!    YOU WIN!    HALLELUJAH!!!\r\n\n"
              "  Your score was 0\r\n\n  Your new average is .0\r\n\n"
              "  Your have won 1 times in 1 games\r\n\n"
              "(You may use the options menu to suppress this message in the future.)");
    EXPECT_EQ(services.messages[0].icon, BoxIcon::None);
    EXPECT_TRUE(game->table["lblYouWin"].visible);
    EXPECT_EQ(game->table["lblStatus"].text, "Game Over");
    EXPECT_EQ(framework.profile.BestScore, "0");
}

// An S at GameString position 2, the value oGOmsg writes, suppresses the box while the score label
// is still updated.
TEST_F(Shell, TheGameOverMessageCanBeSuppressed) {
    Start("", "ZS");
    game->Play();
    game->Finish(7);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->table["lblPlScore"].text, "7");
}

TEST_F(Shell, ExitAndTheOtherWindowsGoThroughTheWindows) {
    Start();
    game->MenuCommand("mnuStatistics");
    game->MenuCommand("hHow");
    game->MenuCommand("hAbout");
    game->MenuCommand("cmdExit");
    EXPECT_EQ(windows.statistics, 1);
    EXPECT_EQ(windows.help, 1);
    EXPECT_EQ(windows.about, 1);
    EXPECT_EQ(windows.exits, 1);
}

// The colour is green only strictly below the average: 3 is green, while 4 and 52 are red.
TEST_F(Shell, TheRunningScoreIsGreenOnlyWhileBelowTheAverage) {
    Start();
    game->StatsRecord = {"", "2", "0", "3", "4", "7"};  // average 3.5
    const struct {
        int score;
        Rgb colour;
    } cases[] = {{3, 0x00FF00}, {4, 0xFF0000}, {52, 0xFF0000}};
    for (const auto& c : cases) {
        framework.profile.Current().Score = c.score;
        game->ShowScoreSoFar();
        EXPECT_EQ(game->table["lblScoreSoFar"].text, std::to_string(c.score));
        EXPECT_EQ(game->table["lblScoreSoFar"].foreColor, c.colour) << c.score;
    }
}

// StringAdd adds to the leading number of the text, taking empty text as 0, so " 7abc" plus -10
// gives -3.
TEST(StringAdd, AddsToTheNumericValue) {
    EXPECT_EQ(GameShell::StringAdd("", 3), "3");
    EXPECT_EQ(GameShell::StringAdd("12", 5), "17");
    EXPECT_EQ(GameShell::StringAdd(" 7abc", -10), "-3");
}

}  // namespace
}  // namespace vantrell
