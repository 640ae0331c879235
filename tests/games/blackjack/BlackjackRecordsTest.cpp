/*
 * Tests how deals reach the player's statistics record, the net winnings label, the top score, the
 * casino file of bankrolls and the statistics window. Each game test loads the window through
 * BlackjackGameTest, scripts the cards and clicks the buttons. RoundStatsTest plays one deal per
 * case from a fresh record. It compares the 19 fields with what ReadStats gives back from the
 * file. StatsWindowFake drives the statistics window's model, and the test answers its clear
 * question with a queued Yes.
 */
#include <gtest/gtest.h>

#include "BlackjackGameHarness.h"
#include "BlackjackStats.h"
#include "ShellWindows.h"
#include "Statistics.h"

namespace vantrell::blackjack {
namespace {

// Several deals of the same cards need a shoe of several packs.
const std::string kSixPacks = RulesWith({{5, "6"}});

// The statistics window's model, cleared with Yes when the test asks for it.
class StatsWindowFake : public ShellWindows {
  public:
    // The fake keeps a reference to the game and is handed to it through SetWindows, so each must
    // stay alive while the other uses it.
    explicit StatsWindowFake(BlackjackGame& game) : game_(game) {}
    std::string ShowDeckChooser() override { return {}; }
    void ShowStatistics() override {
        // The model gets the game's stats and record; the test expects a clear made here to empty
        // game->StatsRecord.
        Statistics model(game_.framework, *game_.Stats, game_.StatsRecord, BlackjackStatsLayout());
        if (clear) {
            // The test queues a Yes in services.answers before it sets clear.
            model.ClickClear();
        }
        model.ClickOk();
    }
    void ShowHelp() override {}
    void ShowAbout() override {}
    void ExitProgram() override {}
    // Off by default, so showing the window only closes it with OK.
    bool clear = false;

  private:
    BlackjackGame& game_;
};

// The record after one deal from a fresh record, field by field (1 to 19).
struct RoundCase {
    const char* name;
    std::vector<std::string> cards;
    std::vector<std::string> clicks;
    // Passed to InsureWith: -1 answers No if the question comes, and 5 insures for 5.
    int insurance;
    // Fields 1 to 19 joined with spaces, as RecordText builds them.
    std::string record;
};

// Cards run in dealing order. For example, DoubledWin shows 20 in fields 4 and 11 for a doubled
// bet of 10 that won, and PlayerBlackjack shows 15 in field 4.
const RoundCase kRounds[] = {
    {"SplitWithOneWinAndOneLoss",
     {"KH", "9S", "QD", "8C", "9H", "6C"},
     {"cmdSplit", "cmdStand", "cmdStand"},
     -1,
     "1 1 0 0 2 0 0 0 0 0 0 1 1 0 0 0 0 0 0"},
    {"DoubledPushIsOnlyAPush",
     {"5H", "10S", "6D", "10C", "9D"},
     {"cmdDD"},
     -1,
     "0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"DoubledWin",
     {"5H", "10S", "6D", "7C", "KD"},
     {"cmdDD"},
     -1,
     "1 0 0 20 1 0 0 0 1 0 20 0 0 0 0 0 0 0 0"},
    {"SurrenderIsNotAStand",
     {"10H", "9S", "6D", "7C"},
     {"cmdSurrender"},
     -1,
     "0 1 0 -5 0 0 0 0 0 0 0 0 0 0 0 0 0 1 -5"},
    {"InsuranceWon", {"10H", "AS", "9D", "KC"}, {}, 5, "0 1 0 -10 1 0 0 1 0 0 0 0 0 0 1 0 10 0 0"},
    {"InsuranceLost",
     {"10H", "AS", "9D", "7C"},
     {"cmdStand"},
     5,
     "1 0 0 10 1 0 0 0 0 0 0 0 0 0 0 1 -5 0 0"},
    {"BustAndBlackjackCount",
     {"10H", "9S", "6D", "7C", "KD"},
     {"cmdHit"},
     -1,
     "0 1 0 -10 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"PlayerBlackjack", {"AH", "9S", "KD", "7C"}, {}, -1, "1 0 0 15 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0"},
};

class RoundStatsTest : public BlackjackGameTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundStatsTest, AddsTheDealToTheRecordAndTheFile) {
    const RoundCase& round = GetParam();
    Load();
    InsureWith(round.insurance);
    Deal(round.cards, round.clicks);
    // Each case must finish its deal with the clicks given; ASSERT stops the test here otherwise,
    // since a record mid-deal would not match.
    ASSERT_EQ(game->state.Mode, kModeOver);
    EXPECT_EQ(RecordText(), round.record);
    StatsValues stored;
    // The file under the player's name must match the in-memory record field for field.
    game->Stats->ReadStats("Ann", stored);
    EXPECT_EQ(stored, game->StatsRecord);
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoundStatsTest, ::testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlackjackGameTest, NetLosesShowInRedAndWinningsInGreen) {
    Load(kSixPacks);
    EXPECT_EQ(Text("lblWinnings"), "Net Winnings: $0");
    InsureWith(5);
    // Insurance of 5 lost, then a doubled 15 loses 20.
    Deal({"10H", "AS", "5D", "8C", "3C"}, {"cmdDD"});
    EXPECT_EQ(game->Bankroll(), kNewBankroll - 25);
    Deal({"10H", "9S", "9D", "8C"}, {"cmdStand"});
    EXPECT_EQ(Text("lblWinnings"), "Net Loses: $15");
    EXPECT_EQ(game->table["lblWinnings"].foreColor, 0xFF0000U);
    EXPECT_EQ(Text("lblBankroll"), "Bankroll: $99,985");
    Deal({"10H", "9S", "AD", "8C"});
    EXPECT_EQ(Text("lblWinnings"), "Net Winnings: $0");
    EXPECT_EQ(game->table["lblWinnings"].foreColor, 0x008000U);
}

TEST_F(BlackjackGameTest, TheTopWinnerChangesOnlyWhenBeaten) {
    Load(kSixPacks);
    // Ann's first win makes $10 the best. The loss that follows drops her score to 0, and a second
    // win back to 10 only equals the best, so it stays. The blackjack's 15 raises her to 25, which
    // beats it.
    Deal({"10H", "9S", "9D", "8C"}, {"cmdStand"});
    EXPECT_EQ(Text("lblScore"), "$10");
    EXPECT_EQ(Text("lblName"), "Ann");
    // The date label shows whatever the profile holds as the best date, so the test reads it from
    // there.
    EXPECT_EQ(Text("lblDate"), framework->profile.BestDate);
    Deal({"10H", "9S", "6D", "8C"}, {"cmdStand"});
    EXPECT_EQ(framework->profile.Player(1).Score, 0);
    EXPECT_EQ(Text("lblScore"), "$10");
    Deal({"10H", "9S", "9D", "8C"}, {"cmdStand"});
    EXPECT_EQ(Text("lblScore"), "$10");
    Deal({"AH", "9S", "KD", "8C"});
    EXPECT_EQ(framework->profile.Player(1).Score, 25);
    EXPECT_EQ(Text("lblScore"), "$25");
    EXPECT_EQ(framework->profile.BestScore, "25");
}

TEST(BlackjackTopScoreTest, FormatsTheBestByTheGameAttribute) {
    // The second argument picks the form. "$" gives money with thousands separators and a minus
    // before the sign, "P" gives points, and "C" gives the number alone. A non-number such as "-"
    // comes back unchanged.
    EXPECT_EQ(TopScoreText("1234567", "$"), "$1,234,567");
    EXPECT_EQ(TopScoreText("-40", "$"), "-$40");
    EXPECT_EQ(TopScoreText("0", "$"), "$0");
    EXPECT_EQ(TopScoreText("2500", "P"), "2,500 pts.");
    EXPECT_EQ(TopScoreText("0", "C"), "0");
    EXPECT_EQ(TopScoreText("-", "$"), "-");
}

TEST(BlackjackStatsLayoutTest, RatiosAndAmountsPerHandWithoutHandsShowZero) {
    const StatsValues none = ZeroStats(kStatsFields);
    for (const StatsList& list : BlackjackStatsLayout().lists) {
        for (const StatsLine& line : list.lines) {
            for (const StatsFigure& figure : line.figures) {
                const std::string text = FigureText(figure, none);
                // Lines are told apart by their captions: any line with "ratio" must read 0.00 and
                // any with "per hand" $0 when no hand has been played.
                if (line.caption.find("ratio") != std::string::npos) {
                    EXPECT_EQ(text, "0.00") << line.caption;
                } else if (line.caption.find("per hand") != std::string::npos) {
                    EXPECT_EQ(text, "$0") << line.caption;
                }
            }
        }
    }
}

TEST_F(BlackjackGameTest, ChangingPlayersKeepsEachRecordAndBankroll) {
    Load(kSixPacks);
    // Ann wins 10. Bob starts with a new bankroll and an empty record, then loses 10. ANN gets
    // Ann's bankroll, since bankroll names ignore case, but an empty record.
    Deal({"10H", "9S", "9D", "8C"}, {"cmdStand"});
    const StatsValues annRecord = game->StatsRecord;

    // The fake names dialog runs this handler, renaming player 1 as if the name were typed.
    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "Bob"; };
    game->MenuCommand("oPlayers");
    EXPECT_EQ(Text("lblPlayer"), "Bob");
    EXPECT_EQ(game->Bankroll(), kNewBankroll);
    EXPECT_EQ(game->StatsRecord, ZeroStats(kStatsFields));
    EXPECT_EQ(Text("lblWinnings"), "Net Winnings: $0");
    EXPECT_EQ(game->state.Mode, kModeOver);
    Deal({"10H", "9S", "6D", "8C"}, {"cmdStand"});
    EXPECT_EQ(game->Bankroll(), kNewBankroll - 10);

    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "ANN"; };
    game->MenuCommand("oPlayers");
    EXPECT_EQ(game->Bankroll(), kNewBankroll + 10);
    EXPECT_EQ(game->StatsRecord, ZeroStats(kStatsFields));  // sections match exactly
    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "Ann"; };
    game->MenuCommand("oPlayers");
    // Only the letter case changed: nothing happens.
    EXPECT_EQ(game->StatsRecord, ZeroStats(kStatsFields));

    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "Bob"; };
    game->MenuCommand("oPlayers");
    services.onNamesDialog = [](Framework& fw) { fw.profile.Player(1).Name = "Ann"; };
    game->MenuCommand("oPlayers");
    // Going through Bob and back to Ann brings back the record saved before the first change.
    EXPECT_EQ(game->StatsRecord, annRecord);
    EXPECT_EQ(game->Bankroll(), kNewBankroll + 10);

    // A fresh Casino read from the program folder shows that both bankrolls reached the file.
    Casino stored;
    stored.LocateCasinoFile(framework->AppDir());
    stored.CasinoFile("Read");
    EXPECT_EQ(stored.GetBankroll("Bob"), kNewBankroll - 10);
    EXPECT_EQ(stored.GetBankroll("Ann"), kNewBankroll + 10);
}

TEST_F(BlackjackGameTest, ClearingTheStatisticsReachesTheFile) {
    Load(kSixPacks);
    StatsWindowFake windows(*game);
    game->SetWindows(&windows);
    Deal({"10H", "9S", "9D", "8C"}, {"cmdStand"});
    game->MenuCommand("mnuStatistics");
    // The first showing leaves the record alone; the second clears it after the Yes.
    EXPECT_NE(game->StatsRecord, ZeroStats(kStatsFields));
    windows.clear = true;
    services.answers = {BoxAnswer::Yes};
    game->MenuCommand("mnuStatistics");
    EXPECT_EQ(game->StatsRecord, ZeroStats(kStatsFields));
    Deal({"10H", "9S", "9D", "8C"}, {"cmdStand"});
    StatsValues stored;
    game->Stats->ReadStats("Ann", stored);
    // The win after the clear is stored alone: field 1 holds 1 and field 4 holds 10.
    EXPECT_EQ(stored[1], "1");
    EXPECT_EQ(stored[4], "10");
    // The fake is a local destroyed before the fixture's game, so the game's pointer to it is
    // dropped first.
    game->SetWindows(nullptr);
}

}  // namespace
}  // namespace vantrell::blackjack
