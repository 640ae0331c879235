/*
 * Checks the Quintel game's shell against a fake framework: the menu bar and its items, how loaded
 * settings set the colour scheme, player colours and names on the table, the deck-back chooser,
 * and where the table's controls sit. It also checks how a change of players from the names dialog
 * decides between keeping the game, asking first, or restarting at once. Most tests use the
 * QuintelTest fixture: they call Load, optionally with a settings string, and then read game->menu
 * and game->table. Commands are issued by name through Command or MenuCommand. The fake services
 * record every message box and hand out queued answers.
 */
#include <gtest/gtest.h>

#include "GameIntf.h"
#include "QuintelHarness.h"
#include "QuintelTable.h"
#include "ShellWindows.h"

namespace vantrell::quintel {
namespace {

// Reduces menu items to their names in order, so a whole menu compares as one vector and any
// missing, extra or moved item shows in the failure.
std::vector<std::string> Names(const std::vector<MenuItem>& items) {
    std::vector<std::string> names;
    for (const MenuItem& item : items) {
        names.push_back(item.name);
    }
    return names;
}

TEST_F(QuintelTest, TheMenusAreQuintelsOwn) {
    Load();
    const Menu& menu = game->menu;
    EXPECT_EQ(Names(menu.bar), (std::vector<std::string>{"mnuGame", "mnuOptions", "mnuScoring",
                                                         "mnuStatistics", "mnuHelp"}));
    EXPECT_EQ(Names(menu["mnuGame"].children),
              (std::vector<std::string>{"gNewGame", "gUndo", "gExit"}));
    EXPECT_EQ(Names(menu["mnuOptions"].children),
              (std::vector<std::string>{"oPlayers", "osep10", "oAsk(0)", "oAsk(1)", "oAsk(2)",
                                        "osep20", "oDeck", "oSound", "oSep30", "oTopScore",
                                        "oSep40", "oColor(0)", "oColor(1)"}));
    EXPECT_EQ(menu["gUndo"].caption, "&Undo");
    EXPECT_EQ(menu["oDeck"].caption, "Change Deck");
    EXPECT_EQ(menu["oTopScore"].caption, "Start a new Top Score List");
    EXPECT_EQ(menu["mnuScoring"].caption, "&Scoring");
    EXPECT_TRUE(menu["oAsk(1)"].checked);
    EXPECT_TRUE(menu["mnuStatistics"].enabled);

    // Replacing the showScoring callback lets the test count that the scoring command opens the
    // scoring display exactly once, without a real window.
    int scoringShown = 0;
    game->showScoring = [&scoringShown] { ++scoringShown; };
    game->MenuCommand("mnuScoring");
    EXPECT_EQ(scoringShown, 1);
}

TEST_F(QuintelTest, TheStatisticsMenuIsOnlyForOnePlayer) {
    // The first settings character is the player count, so this string loads two players, and
    // statistics are then disabled because they are only for one player.
    Load("2SD01A0");
    EXPECT_EQ(framework->profile.NumPlayers, 2);
    EXPECT_FALSE(game->menu["mnuStatistics"].enabled);
}

// One load case: the settings string, whether the second colour item should be checked, the scheme
// character the profile should keep, and the button colour expected.
struct SchemeCase {
    std::string settings;
    bool schemeTwoChecked;
    char scheme;
    Rgb buttons;
};

TEST_F(QuintelTest, AtLoadAnySchemeButOneMarksSchemeTwoAndIsKept) {
    // The fifth settings character is the scheme. '1' checks the first colour item, while both '2'
    // and '7' check the second and still keep their own character in the profile; only '2' gives
    // the buttons 0xC0C0C0.
    const SchemeCase cases[] = {
        {"1SD01A0", false, '1', kButtonFace},
        {"1SD02A0", true, '2', 0xC0C0C0},
        {"1SD07A0", true, '7', kButtonFace},
    };
    // Each case rebuilds the game, the fake services and the framework, so one case's loaded
    // settings and menu checks cannot leak into the next.
    for (const SchemeCase& c : cases) {
        game.reset();
        services = FakeServices{};
        framework = std::make_unique<Framework>(services, folder.Path());
        Load(c.settings);
        EXPECT_EQ(game->menu["oColor(0)"].checked, !c.schemeTwoChecked) << c.settings;
        EXPECT_EQ(game->menu["oColor(1)"].checked, c.schemeTwoChecked) << c.settings;
        EXPECT_EQ(framework->profile.ColorScheme, c.scheme) << c.settings;
        EXPECT_EQ(GetOption(framework->profile, 5), std::string(1, c.scheme));
        EXPECT_EQ(game->table["cmdNewGame"].backColor, c.buttons) << c.settings;
        EXPECT_EQ(game->table["cmdRepeat"].backColor, c.buttons) << c.settings;
    }
    // After the loop the loaded game is the '7' case. Choosing the second colour item recolours
    // the buttons but leaves the table's background as it was.
    game->MenuCommand("oColor(1)");
    EXPECT_EQ(game->table["cmdRepeat"].backColor, 0xC0C0C0U);
    EXPECT_EQ(game->table.background, 0x008000U) << "the table stays green";
}

TEST(QuintelPlayerColor, BlueGreenRedBecomesTheTablesColour) {
    // The first and third bytes are exchanged: 0x123456 becomes 0x563412, and 255, that is
    // 0x0000FF, becomes 0xFF0000.
    EXPECT_EQ(PlayerColor(kPlayer1Colour), 0x00FFFFU);
    EXPECT_EQ(PlayerColor(kPlayer2Colour), 0xFFFF00U);
    EXPECT_EQ(PlayerColor(255), 0xFF0000U);
    EXPECT_EQ(PlayerColor(0x123456), 0x563412U);
}

TEST_F(QuintelTest, TheNameAndYourScoreShowInThePlayersColour) {
    Load("2SD01A0");
    framework->profile.Player(1).Name = "Anna";
    framework->profile.Player(2).Name = "Ben";
    // The name label follows CurrentPlayer when each new game starts, and both the name and the
    // score label take that player's colour.
    framework->profile.CurrentPlayer = 2;
    Command("gNewGame");
    EXPECT_EQ(game->table["lblName"].text, "Ben");
    EXPECT_EQ(game->table["lblName"].foreColor, PlayerColor(kPlayer2Colour));
    EXPECT_EQ(game->table["lblYourScore"].foreColor, PlayerColor(kPlayer2Colour));
    framework->profile.CurrentPlayer = 1;
    Command("gNewGame");
    EXPECT_EQ(game->table["lblName"].text, "Anna");
    EXPECT_EQ(game->table["lblYourScore"].foreColor, 0x00FFFFU);
}

// Every test here starts in a one-player game already under way. Two cards are dealt and one is
// placed on cell 6, so BoardKept tells whether that game survived the change of players.
class QuintelPlayers : public QuintelTest {
  protected:
    void SetUp() override {
        Load();
        framework->profile.Player(1).Name = "Anna";
        Deal("AS 2S");
        TurnAndPlace(6);
    }
    // The names dialog sets these players and the count in settings position 1.
    void ChangeTo(int players, const std::string& first, const std::string& second = "") {
        // The fake services call this when the oPlayers command opens the names dialog, so the
        // profile receives these values as the dialog's result before the game reacts to them.
        services.onNamesDialog = [=](Framework& fw) {
            SetOption(fw.profile, std::to_string(players), 1);
            fw.profile.Player(1).Name = first;
            fw.profile.Player(2).Name = second;
        };
        Command("oPlayers");
    }
    // Cell 6 holds a card only while the game from SetUp is still on the table; a new game empties
    // it.
    bool BoardKept() const { return game->state.grid[6] != 0; }
};

TEST_F(QuintelPlayers, TheSamePlayersChangeNothing) {
    // Only the case of the name differs, and that counts as no change: nothing is asked and the
    // game stays.
    ChangeTo(1, "ANNA", framework->profile.Player(2).Name);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(BoardKept());
}

TEST_F(QuintelPlayers, ARenamedPlayerIsAskedForANewGameWhileOneIsInPlay) {
    // Answers are queued before the command, and the question takes the first one. With No the
    // game stays, but the new name is still shown.
    services.answers = {BoxAnswer::No};
    ChangeTo(1, "Carl", framework->profile.Player(2).Name);
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].text, "Start a new game?");
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Question);
    EXPECT_TRUE(BoardKept());
    EXPECT_EQ(game->table["lblName"].text, "Carl");

    services.answers = {BoxAnswer::Yes};
    ChangeTo(1, "Dora", framework->profile.Player(2).Name);
    EXPECT_FALSE(BoardKept());
    EXPECT_EQ(game->table["lblName"].text, "Dora");
}

TEST_F(QuintelPlayers, AfterTheEndARenameOnlyShowsTheName) {
    // Once the game has ended there is nothing to lose, so the rename is applied without a
    // question.
    game->GameEnd();
    ChangeTo(1, "Carl", framework->profile.Player(2).Name);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(BoardKept());
    EXPECT_EQ(game->table["lblName"].text, "Carl");
}

TEST_F(QuintelPlayers, AChangedNumberOfPlayersStartsAGameAtOnce) {
    // A different player count restarts without asking, even in mid-game. Going back to one player
    // also resets CurrentPlayer to 1 and enables statistics again.
    ChangeTo(2, "Anna", "Ben");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(BoardKept());
    EXPECT_EQ(framework->profile.NumPlayers, 2);
    EXPECT_FALSE(game->menu["mnuStatistics"].enabled);

    framework->profile.CurrentPlayer = 2;
    Deal("AS");
    TurnAndPlace(6);
    ChangeTo(1, "Anna");
    EXPECT_FALSE(BoardKept());
    EXPECT_EQ(framework->profile.NumPlayers, 1);
    EXPECT_EQ(framework->profile.CurrentPlayer, 1);
    EXPECT_TRUE(game->menu["mnuStatistics"].enabled);
    EXPECT_EQ(game->table["lblName"].text, "Anna");
}

// Stands in for the shell's windows: the deck chooser returns whatever tag the test set, and every
// other window does nothing.
class ChosenBack : public ShellWindows {
  public:
    std::string tag;
    std::string ShowDeckChooser() override { return tag; }
    void ShowStatistics() override {}
    void ShowHelp() override {}
    void ShowAbout() override {}
    void ExitProgram() override {}
};

TEST_F(QuintelTest, TheChosenBackGoesOnTheDeckAndIntoTheSettings) {
    Load();
    ChosenBack windows;
    game->SetWindows(&windows);
    // Tag 4 shows back 5 at once and stores E at settings position 6.
    windows.tag = "4";
    Command("oDeck");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(5));
    EXPECT_EQ(GetOption(framework->profile, 6), "E");
    // The next game keeps it; an ended game keeps its empty deck spot.
    windows.tag = "11";
    Command("gNewGame");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(5));
    // With the game over, a new choice (tag 11, stored as L) leaves the empty-stock picture in
    // place; back 12 appears only when the next game starts.
    game->GameEnd();
    Command("oDeck");
    EXPECT_EQ(GetOption(framework->profile, 6), "L");
    EXPECT_EQ(game->table["imgBack"].picture.kind, Picture::Kind::EmptyStock);
    Command("gNewGame");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(12));
    // windows lives on this test's stack, so the game must drop its pointer before that object
    // goes out of scope.
    game->SetWindows(nullptr);
}

TEST_F(QuintelTest, TheTableHasTheGridItsLineLabelsAndTheDeckSpots) {
    Load();
    // Cells step 900 across and 1140 down from the first cell's corner, so cell 24 lies four steps
    // right and four steps down. Their pictures keep their own size instead of stretching.
    const Control& firstCell = game->table[CellPicture(0)];
    EXPECT_EQ(firstCell.left, 180);
    EXPECT_EQ(firstCell.top, 300);
    EXPECT_FALSE(firstCell.stretch);
    EXPECT_EQ(firstCell.pictureWidth, 49);
    EXPECT_EQ(firstCell.pictureHeight, 65);
    const Control& lastCell = game->table[CellPicture(24)];
    EXPECT_EQ(lastCell.left, 180 + 900 * 4);
    EXPECT_EQ(lastCell.top, 300 + 1140 * 4);
    EXPECT_TRUE(lastCell.dropTarget);
    // Line label 2 sits at column 2's step across, 180 further right than the cells. Label 8 sits
    // at a fixed spot, given in the same units as the cells.
    EXPECT_EQ(game->table[LineLabel(2)].left, 360 + 900 * 2);
    EXPECT_EQ(game->table[LineLabel(2)].top, 6060);
    EXPECT_EQ(game->table[LineLabel(8)].left, 4680);
    EXPECT_EQ(game->table[LineLabel(8)].top, 4260);
    // All three deck spots take clicks. The credit line is built from the profile's notice line,
    // and the table has no exit button.
    EXPECT_TRUE(game->table["imgBack"].clickable);
    EXPECT_TRUE(game->table["imgDeck"].clickable);
    EXPECT_TRUE(game->table["imgFace"].clickable);
    EXPECT_EQ(game->table["lblCredit"].text, framework->profile.NoticeLine + " by Dorvik");
    EXPECT_EQ(game->table.Find("cmdExit"), nullptr);
}

}  // namespace
}  // namespace vantrell::quintel
