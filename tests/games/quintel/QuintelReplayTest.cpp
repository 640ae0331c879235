/*
 * Checks the Quintel top-score list end to end: finished games are listed and saved with their
 * deal record, listed deals can be replayed or shown, a month rule limits replays, and two-player
 * turns, statistics, file failures and corrupt records are covered. The QuintelTopScores fixture
 * loads a game for a named first player, with "Ben" as the second, and Reopen builds a fresh
 * Framework over the same folder to act as a new run on a chosen date. Tests write entries to the
 * file with WriteTopScores before loading. They then drive the game through rows, options and
 * PlayGame, and compare the on-screen lists, the in-memory entries and the file's fields.
 */
#include <gtest/gtest.h>

#include "CardDeck.h"
#include "QuintelHarness.h"
#include "QuintelTable.h"
#include "Stats.h"

namespace vantrell::quintel {
namespace {

// By rows: a royal flush, a straight flush, four nines, a full house and a flush, and a
// pair of threes in a column: 272.
const char* const kWholeGame =
    "10H JH QH KH AH  2C 3C 4C 5C 6C  9S 9H 9D 9C 2S  3S 3H 3D 7C 7S  4S 6S 8S JS KS";
// The same cards laid along the diagonals, where they make much less.
const std::vector<int> kScattered = {0,  6,  12, 18, 24, 1,  7,  13, 19, 20, 2,  8, 14,
                                     15, 21, 3,  9,  10, 16, 22, 4,  5,  11, 17, 23};
// The cards of a game that none of the tests lists.
const char* const kOtherGame =
    "2D 3D 4D 5D 6D  7D 8D 10D JD QD  KD AD 2H 4H 5H  6H 7H 8H 9H 10S  JC QC KC AC 10C";

// A listed entry as the file holds it.
std::vector<std::string> Listed(const std::string& score, const std::string& player,
                                const std::string& record, const std::string& lastPlayed = "1/2/20",
                                const std::string& lastPlayer = "") {
    // Six fields per entry, in the order the file holds them. The first date is always "1/2/20",
    // and an empty lastPlayer falls back to the player, so Listed("300", "Ann", r) gives {"300",
    // "Ann", "1/2/20", "1/2/20", "Ann", r}.
    return {score, player, "1/2/20", lastPlayed, lastPlayer.empty() ? player : lastPlayer, record};
}

// Ten listed games, best first, with scores from `best` down in steps of ten; entry 3
// holds the deal of kWholeGame.
std::vector<std::vector<std::string>> TenGames(int best) {
    std::vector<std::vector<std::string>> entries;
    // Scores fall by ten per entry, so entry i scores best - 10*(i-1). For example, TenGames(362)
    // runs from 362 down to 272 at i = 10. Only entry 3 carries kWholeGame's record; every other
    // entry replays kOtherGame.
    for (int i = 1; i <= kTopScoreEntries; ++i) {
        const std::string record =
            i == 3 ? RecordOf(kWholeGame, InOrder()) : RecordOf(kOtherGame, InOrder());
        entries.push_back(
            Listed(std::to_string(best - 10 * (i - 1)), "P" + std::to_string(i), record));
    }
    return entries;
}

class QuintelTopScores : public QuintelTest {
  protected:
    // The names are set after Load and before gNewGame, so the new game starts under them.
    void LoadAs(const std::string& player, const std::string& settings = {}) {
        Load(settings);
        framework->profile.Player(1).Name = player;
        framework->profile.Player(2).Name = "Ben";
        Command("gNewGame");
    }
    // A new run in the same folder, today being `today`.
    void Reopen(const std::string& player, const Date& today = Date{2026, 12, 12}) {
        // Closes the running game before its Framework is replaced.
        if (game) {
            game->Close();
            game.reset();
        }
        // Fresh fakes drop earlier messages, sounds and answers. Because the folder is kept, the
        // new Framework reads the top-score file the previous run wrote.
        services = FakeServices{};
        services.today = today;
        framework = std::make_unique<Framework>(services, folder.Path());
        LoadAs(player);
    }
    // Entries are numbered from 1 here, as on screen: Entry(1) is the best score and Entry(3) is
    // "Game #3".
    const TopScoreEntry& Entry(int i) const { return game->state.topScores[i]; }
    // Message texts in the order they were shown since services was last replaced or cleared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const MessageRequest& box : services.messages) {
            texts.push_back(box.text);
        }
        return texts;
    }
};

TEST_F(QuintelTopScores, AFinishedGameIsListedAndTheListSurvivesARestart) {
    LoadAs("Ann");
    EXPECT_EQ(game->state.hint, "Play a New Game");
    EXPECT_TRUE(game->state.lists.numbers.empty());
    PlayGame(kWholeGame);
    // Rank numbers are padded to three characters and scores to four, which is how they appear in
    // the list boxes.
    EXPECT_EQ(game->state.lists.numbers, std::vector<std::string>{"  1"});
    EXPECT_EQ(game->state.lists.names, std::vector<std::string>{"Ann"});
    EXPECT_EQ(game->state.lists.scores, std::vector<std::string>{" 272"});
    EXPECT_EQ(game->state.lists.dates, std::vector<std::string>{"Dec 12, 2026"});
    EXPECT_EQ(game->state.hint, QuintelGame::kTopScoreHint);
    EXPECT_FALSE(game->state.hintCentred);
    const std::string record = RecordOf(kWholeGame, InOrder());
    // The file starts with one leading field, then six fields per entry. Both dates are today's,
    // written as m/d/yy.
    EXPECT_EQ(TopScoresOnFile(),
              (std::vector<std::string>{"", "272", "Ann", "12/12/26", "12/12/26", "Ann", record}));

    // After the restart the lists are filled from the file alone, and the hint is the one for a
    // non-empty list.
    Restart();
    EXPECT_EQ(game->table["lstHighScores"].rows, std::vector<std::string>{" 272"});
    EXPECT_EQ(game->table["lstHighNames"].rows, std::vector<std::string>{"Ann"});
    EXPECT_EQ(game->state.hint, QuintelGame::kTopScoreHint) << "the first game's hint";
    EXPECT_EQ(Entry(1).History, record);
}

TEST_F(QuintelTopScores, AFullListTakesOnlyAHigherScoreAndDropsTheLowest) {
    WriteTopScores(TenGames(362));  // the tenth scores 272
    LoadAs("Ann");
    PlayGame(kWholeGame);
    EXPECT_EQ(game->state.topScores.topCount, 10);
    EXPECT_EQ(game->state.lists.scores.back(), " 272");
    // The tenth entry already scores 272, and a tie does not displace it.
    EXPECT_EQ(game->state.lists.names.back(), "P10") << "an equal score stays out";
    EXPECT_EQ(game->state.lists.numbers.back(), "10");

    // Now the tenth scores 271, so Ann's 272 replaces it while P9 stays ninth.
    WriteTopScores(TenGames(361));  // the tenth scores 271
    Reopen("Ann");
    PlayGame(kWholeGame);
    EXPECT_EQ(game->state.lists.names.back(), "Ann");
    EXPECT_EQ(game->state.lists.names[8], "P9");
    const std::vector<std::string> onFile = TopScoresOnFile();
    // 61 = 1 + 10 × 6. The tenth entry's score and player sit at 1 + 9 × 6 = 55 and 56.
    ASSERT_EQ(onFile.size(), 61U);
    EXPECT_EQ(onFile[55], "272");
    EXPECT_EQ(onFile[56], "Ann");
}

TEST_F(QuintelTopScores, TheListCanBeChosenFromOnlyBeforeTheFirstCardOrAfterTheEnd) {
    WriteTopScores({Listed("300", "Ann", RecordOf(kOtherGame, InOrder())),
                    Listed("200", "Bob", RecordOf(kWholeGame, InOrder()))});
    LoadAs("Cy");
    // Rows are zero-based, so row 2 would be a third entry; with two listed it opens nothing.
    ClickRow(2);
    EXPECT_FALSE(game->state.optionsOpen) << "no third entry";
    ClickRow(1, "lstHighDates");
    ASSERT_TRUE(game->state.optionsOpen);
    EXPECT_TRUE(game->table["fraOld"].visible);
    EXPECT_EQ(game->table["fraOld"].text, "Choose one");
    EXPECT_EQ(game->table["optOld(0)"].text, "Play Game #2");
    EXPECT_EQ(game->table["optOld(1)"].text, "See how game #2 was played");
    EXPECT_EQ(game->table["optOld(2)"].text, "Cancel");
    // The selected row stays marked while the choice is open, and Cancel resets it to -1.
    EXPECT_EQ(game->table["lstHighNum"].value, 1);

    // Cancel: the game in hand goes on with the shuffled deck.
    ChooseOption(2);
    EXPECT_FALSE(game->table["fraOld"].visible);
    EXPECT_EQ(game->table["lstHighNum"].value, -1);
    Deal("QD");
    Turn();
    EXPECT_EQ(Shown("imgFace"), "QD");

    // Once a card has been turned, clicking a row offers no choice.
    ClickRow(0);
    EXPECT_FALSE(game->state.optionsOpen) << "not while a game is in play";
    Command("gNewGame");
    ClickRow(0, "lstHighNum");
    EXPECT_TRUE(game->state.optionsOpen);
    Deal("4C");
    Turn();
    EXPECT_FALSE(game->state.optionsOpen) << "the first card closes the choice";
    EXPECT_EQ(Shown("imgFace"), "4C");
}

// TenGames(1000) puts the tenth score at 910, far above anything kWholeGame makes when scattered,
// so this replay stays off the list.
TEST_F(QuintelTopScores, AReplayedDealGivesTheListedCardsAndIsMarkedWhenItStaysOut) {
    WriteTopScores(TenGames(1000));
    LoadAs("Ann");
    ClickRow(2);
    ChooseOption(0);
    EXPECT_EQ(game->state.hint, "Playing Game #3");
    EXPECT_TRUE(game->state.hintCentred);
    // dealSlot remembers which listed entry supplies the cards.
    EXPECT_EQ(game->state.dealSlot, 3);
    // Placed anew, in other cells than the stored game's.
    PlayGame("", kScattered);
    const std::vector<std::string> cards = CardNames(kWholeGame);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(Shown(CellPicture(kScattered[i])), cards[i]);
    }
    // Every card came from the stored record, so the shuffled deck is untouched.
    EXPECT_EQ(game->Deck->CardsLeft(), 25) << "nothing came from the deck";
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(Entry(3).LastPlayer, "Ann");
    EXPECT_EQ(Entry(3).LastPlayed, "12/12/26");
    // Entry 3's last-played date and last player sit at 1 + 2 × 6 + 3 = 16 and 17 on file, so the
    // replay is written through at once.
    EXPECT_EQ(TopScoresOnFile()[16], "12/12/26");
    EXPECT_EQ(TopScoresOnFile()[17], "Ann");

    // The same player may not play it again now; the board stays as it was.
    services.messages.clear();
    ClickRow(2);
    ChooseOption(0);
    ASSERT_EQ(Messages(), std::vector<std::string>{QuintelGame::kPlayedRecently});
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Information);
    EXPECT_EQ(services.messages[0].title, "Quintel");
    // The refusal deals nothing; the finished board and the hint stay as they were.
    EXPECT_EQ(game->state.cardsToTurn, 0);
    EXPECT_EQ(Shown(CellPicture(kScattered[0])), cards[0]);
    EXPECT_EQ(game->state.hint, QuintelGame::kTopScoreHint) << "no game is being played";
    // With no cards to turn, clicking the back gives no card in hand.
    game->Click("imgBack");
    EXPECT_EQ(game->state.cardInHand, 0);

    // Another player may, at once.
    framework->profile.Player(1).Name = "Bob";
    // The refusal applies only to the entry's last player, so a name change lets the same entry be
    // replayed at once.
    ClickRow(2);
    ChooseOption(0);
    EXPECT_EQ(game->state.cardsToTurn, 25);
    Turn();
    // The replay starts from the first card of kWholeGame's record.
    EXPECT_EQ(Shown("imgFace"), "10H");
}

// Entries score 300 down to 210, and entry 3 is 280. The replay's 272 enters between 280 and 270
// as the new entry 4, P10 at 210 drops out, and P9 at 220 becomes last.
TEST_F(QuintelTopScores, AReplayedDealThatEntersAddsAnEntryAndLeavesTheOldOne) {
    std::vector<std::vector<std::string>> games = TenGames(300);  // the tenth scores 210
    WriteTopScores(games);
    LoadAs("Ann");
    ClickRow(2);
    ChooseOption(0);
    PlayGame("");
    EXPECT_EQ(game->state.topScores.topCount, 10);
    EXPECT_EQ(Entry(4).Player, "Ann");
    EXPECT_EQ(Entry(4).Score, "272");
    EXPECT_EQ(Entry(3).Player, "P3");
    // Scoring a place on the list leaves the replayed entry's last-played fields untouched, unlike
    // a replay that stays out.
    EXPECT_EQ(Entry(3).LastPlayer, "P3") << "the replayed entry is unchanged";
    EXPECT_EQ(Entry(3).LastPlayed, "1/2/20");
    EXPECT_EQ(game->state.lists.names.back(), "P9");
}

// A date to run on, the first player's name, and whether replaying Ann's March game is refused.
struct MonthRuleCase {
    Date today;
    std::string player;
    bool refused;
};

// Entry 1 was last played by Ann on 3/31/26 and entry 2 on 11/15/25. September is refused and
// October allowed, so a replay opens only in the seventh month on.
TEST_F(QuintelTopScores, TheSamePlayerMayReplayADealOnlyInTheSeventhMonth) {
    const MonthRuleCase cases[] = {
        {{2026, 9, 30}, "Ann", true},   // played in March
        {{2026, 10, 1}, "ANN", false},  // October
        {{2026, 9, 30}, "Bob", false},  // another player
    };
    // Each case rewrites the file and reopens, so no case sees a last-played date that an earlier
    // case changed.
    for (const MonthRuleCase& c : cases) {
        WriteTopScores({Listed("300", "Ann", RecordOf(kWholeGame, InOrder()), "3/31/26", "Ann"),
                        Listed("250", "Ann", RecordOf(kOtherGame, InOrder()), "11/15/25", "Ann")});
        Reopen(c.player, c.today);
        ClickRow(0);
        ChooseOption(0);
        EXPECT_EQ(Messages().size(), c.refused ? 1U : 0U) << c.player << " " << c.today.month;
        EXPECT_EQ(game->state.cardsToTurn, c.refused ? 0 : 25);
    }
    // November is too recent in January.
    services.today = Date{2026, 1, 31};
    framework->profile.Player(1).Name = "Ann";
    services.messages.clear();
    Command("gNewGame");
    ClickRow(1);
    ChooseOption(0);
    EXPECT_EQ(Messages(), std::vector<std::string>{QuintelGame::kPlayedRecently});
}

TEST_F(QuintelTopScores, ShowingAGameLaysItOutAndMakesTheViewerItsLastPlayer) {
    WriteTopScores({Listed("272", "Ann", RecordOf(kWholeGame, InOrder())),
                    Listed("100", "Bob", RecordOf(kOtherGame, InOrder()))});
    LoadAs("Cy");
    PlayGame(kOtherGame, kScattered);
    // This is Cy's own last game, kept to check that showing another game leaves it alone.
    const std::string played = game->state.moveRecord;
    // Cleared so that only the showing's sounds are counted.
    services.sounds.clear();
    ClickRow(0);
    ChooseOption(1);
    const std::vector<std::string> cards = CardNames(kWholeGame);
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(Shown(CellPicture(cell)), cards[static_cast<std::size_t>(cell)]);
    }
    EXPECT_EQ(game->table["lblScore"].text, "272");
    EXPECT_EQ(game->table[LineLabel(kSide)].text, "100");
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(game->state.cardsToTurn, 0);
    EXPECT_EQ(SoundNames(), std::vector<std::string>{"GAMEOVER"}) << "no card sounds";
    EXPECT_TRUE(services.messages.empty());
    // Three entries are Ann, Bob and Cy's own game before the showing; the showing adds none.
    EXPECT_EQ(game->state.topScores.topCount, 3) << "a shown game is not listed";
    EXPECT_EQ(Entry(1).LastPlayer, "Cy");
    EXPECT_EQ(Entry(1).LastPlayed, "12/12/26");
    EXPECT_EQ(TopScoresOnFile()[5], "Cy");
    EXPECT_EQ(game->state.moveRecord, played) << "the last game played stays the one to repeat";

    // Showing made Cy the last player of entry 1, so the month rule now refuses Cy's replay.
    ClickRow(0);
    ChooseOption(0);
    EXPECT_EQ(Messages(), std::vector<std::string>{QuintelGame::kPlayedRecently});
}

TEST_F(QuintelTopScores, ANewListThenOneGameGivesOneEntry) {
    WriteTopScores(TenGames(500));
    LoadAs("Ann");
    // Answers are queued ahead of the command that shows the question.
    services.answers = {BoxAnswer::No};
    Command("oTopScore");
    ASSERT_EQ(Messages(), std::vector<std::string>{QuintelGame::kNewListQuestion});
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Question);
    EXPECT_EQ(services.messages[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(services.messages[0].defaultButton, BoxAnswer::No);
    EXPECT_EQ(game->state.lists.numbers.size(), 10U);

    // Opens the choice for a listed game; clearing the list must close it too.
    ClickRow(4);
    services.answers = {BoxAnswer::Yes};
    Command("oTopScore");
    EXPECT_TRUE(game->table["lstHighNum"].rows.empty());
    EXPECT_TRUE(game->table["lstHighDates"].rows.empty());
    EXPECT_FALSE(game->table["fraOld"].visible);
    // An empty list leaves the file with no fields at all, not even the leading one.
    EXPECT_TRUE(TopScoresOnFile().empty());
    PlayGame(kWholeGame);
    EXPECT_EQ(game->table["lstHighNum"].rows, std::vector<std::string>{"  1"});
    EXPECT_EQ(TopScoresOnFile().size(), 7U);
}

TEST_F(QuintelTopScores, WithTwoPlayersTheSecondRepeatsTheDealAndTheyTakeTurns) {
    WriteTopScores({Listed("300", "Zed", RecordOf(kOtherGame, InOrder())),
                    Listed("200", "Zed", RecordOf(kWholeGame, InOrder()))});
    LoadAs("Ann", "2SD01A0");
    ASSERT_EQ(framework->profile.CurrentPlayer, 1);
    // Nothing has been played yet, so there is no deal to repeat.
    EXPECT_FALSE(game->table["cmdRepeat"].enabled);
    PlayGame(kWholeGame);
    EXPECT_TRUE(game->table["cmdRepeat"].enabled) << "after a fresh game";
    EXPECT_EQ(framework->profile.CurrentPlayer, 2);
    EXPECT_EQ(game->table["lblName"].text, "Ann") << "the score shown is still Ann's";

    // The repeat hands the second player the deal the first player just had.
    game->Click("cmdRepeat");
    EXPECT_EQ(game->table["lblName"].text, "Ben");
    EXPECT_FALSE(game->table["cmdRepeat"].enabled) << "during the repeat";
    EXPECT_TRUE(game->state.repeating);
    PlayGame("", kScattered);
    const std::vector<std::string> cards = CardNames(kWholeGame);
    EXPECT_EQ(Shown(CellPicture(kScattered[24])), cards[24]);
    EXPECT_FALSE(game->table["cmdRepeat"].enabled) << "after the repeat";
    EXPECT_EQ(framework->profile.CurrentPlayer, 1);
    // Zed 300, Ann 272, Zed 200 and Ben's scattered score: 25 = 1 + 4 × 6 fields on file.
    EXPECT_EQ(game->state.topScores.topCount, 4);
    EXPECT_EQ(game->state.lists.names, (std::vector<std::string>{"Zed", "Ann", "Zed", "Ben"}));
    EXPECT_EQ(TopScoresOnFile().size(), 25U);

    // A replayed listed game may be repeated too.
    ClickRow(0);
    ChooseOption(0);
    PlayGame("");
    EXPECT_TRUE(game->table["cmdRepeat"].enabled) << "after a replayed listed game";
    game->Click("cmdRepeat");
    // Repeating a replay uses the listed entry's record, so the first card is kOtherGame's 2D.
    EXPECT_EQ(game->state.dealRecord, RecordOf(kOtherGame, InOrder()));
    Turn();
    EXPECT_EQ(Shown("imgFace"), "2D");
    PlayGame("");
    EXPECT_FALSE(game->table["cmdRepeat"].enabled) << "after the repeat of a replay";
    // A shown game cannot be repeated, also when the game before it could.
    PlayGame(kWholeGame);
    ASSERT_TRUE(game->table["cmdRepeat"].enabled);
    // Captures whose turn it is before the showing, to see that showing passes the turn.
    const int viewer = framework->profile.CurrentPlayer;
    ClickRow(1);
    ChooseOption(1);
    EXPECT_FALSE(game->table["cmdRepeat"].enabled) << "after a shown game";
    EXPECT_NE(framework->profile.CurrentPlayer, viewer) << "a showing passes the turn too";
    // Two players keep no statistics.
    StatsFile stats;
    // The same stats file and field count as the one-player test below, where Ann's record is
    // present.
    stats.OpenStats(*framework, "Quintel.Dat", 5);
    EXPECT_TRUE(stats.ListStatsPlayers().empty());
}

TEST_F(QuintelTopScores, OnePlayersStatisticsCountGamesWinsBestWorstAndSum) {
    LoadAs("Ann");
    PlayGame(kWholeGame);
    PlayGame(kWholeGame, kScattered);
    // The diagonal game's score, used below as the worst score and as part of the sum.
    const int scattered = game->state.total;
    ASSERT_LT(scattered, 120);
    PlayGame(kWholeGame);
    // Games, wins, best, worst and sum. Two wins come from the two 272 games, and the sum is 272 +
    // 272 + scattered.
    const StatsValues expected = {"3", "2", "272", std::to_string(scattered),
                                  std::to_string(544 + scattered)};
    // The first field of the record is left out, both here and on file.
    EXPECT_EQ(StatsValues(game->StatsRecord.begin() + 1, game->StatsRecord.end()), expected);
    StatsFile stats;
    stats.OpenStats(*framework, "Quintel.Dat", 5);
    StatsValues onFile;
    stats.ReadStats("Ann", onFile);
    EXPECT_EQ(StatsValues(onFile.begin() + 1, onFile.end()), expected);
    EXPECT_EQ(framework->profile.CurrentPlayer, 1) << "one player keeps the turn";
}

// A label for the failure messages, the stored record, and how many cells are filled before the
// record breaks.
struct CorruptCase {
    const char* what;
    std::string record;
    int shownBeforeTheBreak;
};

// The records break off after two good groups.
std::vector<CorruptCase> CorruptRecords() {
    // Each four-digit group is a two-digit cell then a two-digit card. The showing test proves
    // "0713" puts KS in cell 7 and "2401" puts AS in cell 24. Every broken case adds its fault in
    // a third group, or stops after these two.
    const std::string good =
        "0713"
        "2401";
    return {
        {"a blank card", good + "02  ", 2},
        {"a card of 53", good + "0253", 2},
        {"a card of 00", good + "0200", 2},
        {"letters", good + "xyzw", 2},
        {"a card dealt twice", good + "0213", 2},
        {"a record cut short", good, 2},
        {"an empty record", "", 0},
    };
}

TEST_F(QuintelTopScores, ACorruptStoredDealEndsTheReplayWithItsMessage) {
    for (const CorruptCase& c : CorruptRecords()) {
        WriteTopScores({Listed("100", "Zed", c.record)});
        Reopen("Ann");
        ClickRow(0);
        ChooseOption(0);
        for (int k = 0; k < c.shownBeforeTheBreak; ++k) {
            // A replay places cards anew, so the cells named in the record play no part here.
            TurnAndPlace(10 + k);
        }
        EXPECT_TRUE(services.messages.empty()) << c.what;
        // The card after the last good group brings the message. For the empty record, that is the
        // first turn.
        Turn();
        EXPECT_EQ(Messages(), std::vector<std::string>{QuintelGame::kCorruptDeal}) << c.what;
        EXPECT_TRUE(game->GameEnded) << c.what;
        EXPECT_TRUE(game->state.viewing) << c.what;
        EXPECT_EQ(game->state.topScores.topCount, 1) << c.what << ": not listed";
        EXPECT_EQ(Entry(1).LastPlayer, "Ann") << c.what;
    }
}

// A showing also uses the cells in the record, so an out-of-range cell and a reused cell break it
// as well as the card faults do.
TEST_F(QuintelTopScores, ACorruptRecordStopsTheShowingWhereItBreaks) {
    std::vector<CorruptCase> cases = CorruptRecords();
    cases.push_back({"a cell of 25",
                     "0713"
                     "2401"
                     "2552",
                     2});
    cases.push_back({"a cell used twice",
                     "0713"
                     "2401"
                     "0752",
                     2});
    for (const CorruptCase& c : cases) {
        WriteTopScores({Listed("100", "Zed", c.record)});
        Reopen("Ann");
        // The board is filled first so that the count below shows the showing cleared it before
        // laying out the record.
        PlayGame(kWholeGame);  // the board is full when the showing starts
        ClickRow(1);
        ChooseOption(1);
        EXPECT_EQ(Messages(), std::vector<std::string>{QuintelGame::kCorruptShow}) << c.what;
        const int shown = static_cast<int>(std::count_if(
            game->state.grid.begin(), game->state.grid.end(), [](int card) { return card != 0; }));
        EXPECT_EQ(shown, c.shownBeforeTheBreak) << c.what;
        if (c.shownBeforeTheBreak > 0) {
            EXPECT_EQ(Shown(CellPicture(7)), "KS") << c.what;
            EXPECT_EQ(Shown(CellPicture(24)), "AS") << c.what;
        }
        EXPECT_TRUE(game->GameEnded) << c.what;
        // A broken showing scores nothing, even for the groups it laid out.
        EXPECT_EQ(game->table["lblScore"].text, "0") << c.what;
    }
}

TEST_F(QuintelTopScores, AListThatCannotBeWrittenStaysInMemoryAndIsWrittenWithTheNextGame) {
    WriteTopScores({Listed("300", "Zed", RecordOf(kOtherGame, InOrder()))});
    LoadAs("Ann");
    const std::vector<std::string> before = TopScoresOnFile();
    // A hook that fails every file step makes each write of the list fail.
    game->TopScoresFileForTest().SetFileStepHookForTest([](int) { return false; });
    PlayGame(kWholeGame);
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_NE(services.messages[0].text.find("The top scores could not be saved."),
              std::string::npos);
    EXPECT_EQ(TopScoresOnFile(), before) << "the file keeps its list";
    EXPECT_EQ(game->state.lists.names, (std::vector<std::string>{"Zed", "Ann"}));
    // The in-memory list keeps growing, and a second failed save adds no new message.
    PlayGame(kWholeGame, kScattered);
    EXPECT_EQ(services.messages.size(), 1U) << "told once";

    game->TopScoresFileForTest().SetFileStepHookForTest(nullptr);
    PlayGame(kWholeGame);
    // With the hook gone, the next game writes every entry held in memory: Zed and Ann's three
    // games.
    EXPECT_EQ(TopScoresOnFile().size(), 4U * 6 + 1);
}

TEST_F(QuintelTopScores, AGameEndingInAnotherProgramKeepsItsEntry) {
    LoadAs("Ann");
    PlayGame(kWholeGame);
    // Meanwhile a second Quintel beside this one listed a game of its own.
    std::vector<std::string> onFile = TopScoresOnFile();
    // The file now holds the other program's 999 entry followed by Ann's fields, skipping the
    // leading field of the copy.
    WriteTopScores({Listed("999", "Other", RecordOf(kOtherGame, InOrder())),
                    {onFile.begin() + 1, onFile.end()}});
    PlayGame(kWholeGame, kScattered);
    // The game reads the file again before adding, so the outside entry survives: Other, Ann's 272
    // and the scattered game, 19 = 1 + 3 × 6 fields.
    EXPECT_EQ(game->state.topScores.topCount, 3);
    EXPECT_EQ(Entry(1).Player, "Other");
    EXPECT_EQ(TopScoresOnFile().size(), 19U);
}

}  // namespace
}  // namespace vantrell::quintel
