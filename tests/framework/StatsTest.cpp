/*
 * Tests StatsFile, which keeps each player's record in its own section of a text file, along with
 * the helpers that add a finished game to a record and turn a record into texts. A section is
 * "[name]" followed by one number per line, and sections are parted by a blank line. In these
 * records number 1 counts games, 2 wins, 3 the lowest score, 4 the highest and 5 the total.
 * RecordGame adds the game to what the file holds at that moment and writes it back. When a write
 * fails, the game is kept in memory, reported once, and added to later reads and saves until one
 * succeeds.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "FakeServices.h"
#include "Framework.h"
#include "Stats.h"
#include "StatsLayout.h"
#include "TempFolder.h"

namespace vantrell {

namespace {

// A record as the file holds it: numbers 1 to N after the unused slot 0.
StatsValues Record(std::vector<std::string> texts) {
    // Slot 0 stays empty so number 1 is at index 1.
    texts.insert(texts.begin(), "");
    return texts;
}

class StatsFileTest : public ::testing::Test {
  protected:
    StatsFileTest() : framework(services, folder.Path()) {
        framework.profile.GameName = "Lanwick";
        // Each test starts with the file open; tests that write the file themselves call OpenStats
        // again afterwards.
        stats.OpenStats(framework, "Lanwick.Dat", 5);
    }

    TempFolder folder;
    FakeServices services;
    Framework framework;
    StatsFile stats;
};

TEST_F(StatsFileTest, NewPlayerThenAWinGivesTheRecordAndItsTexts) {
    StatsValues record;
    // ReadStats gives 1 for a name not on file and fills the record with zeros.
    EXPECT_EQ(stats.ReadStats("Ann", record), 1);
    EXPECT_EQ(record, Record({"0", "0", "0", "0", "0"}));
    // With no games the percentage reads "0.00", the average "---" and LTAverage "0.00".
    EXPECT_EQ(WinningPercentageText(record), "0.00");
    EXPECT_EQ(AverageText(record), "---");
    EXPECT_EQ(LTAverage(record), "0.00");

    stats.RecordGame("Ann", record, 7, false);
    // A first game of 7 sets the low, the high and the total to 7: the low is taken from the first
    // score, not from the stored 0.
    EXPECT_EQ(record, Record({"1", "0", "7", "7", "7"}));
    // The section ends with its last number; no blank line follows when it is the only one.
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick.Dat")), "[Ann]\r\n1\r\n0\r\n7\r\n7\r\n7\r\n");

    stats.RecordGame("Ann", record, 0, true);
    // A win scoring 0 lowers the low to 0 and keeps the high at 7, and the total stays 7.
    EXPECT_EQ(record, Record({"2", "1", "0", "7", "7"}));
    // 1 win in 2 games is "50.0"; the average is total over games, 7/2 = 3.5.
    EXPECT_EQ(WinningPercentageText(record), "50.0");
    EXPECT_EQ(AverageText(record), "3.5");
    EXPECT_EQ(LTAverage(record), "3.5");

    StatsValues reread;
    // 0 means the name was found on file.
    EXPECT_EQ(stats.ReadStats("Ann", reread), 0);
    EXPECT_EQ(reread, record);
}

TEST_F(StatsFileTest, NamesDifferingOnlyInCaseAreDifferentPlayers) {
    StatsValues ann;
    stats.ReadStats("Ann", ann);
    stats.RecordGame("Ann", ann, 12, false);
    StatsValues other;
    // Lookups match case exactly, so "ANN" is new and reads zeros.
    EXPECT_EQ(stats.ReadStats("ANN", other), 1);
    EXPECT_EQ(other, Record({"0", "0", "0", "0", "0"}));
    stats.RecordGame("ANN", other, 3, false);
    // The list follows file order, and each spelling keeps its own section.
    EXPECT_EQ(stats.ListStatsPlayers(), (std::vector<std::string>{"Ann", "ANN"}));
    stats.ReadStats("Ann", other);
    EXPECT_EQ(other[3], "12");
}

TEST_F(StatsFileTest, ClearingThenPlayingStartsAgainFromOneGame) {
    StatsValues record;
    stats.ReadStats("Ann", record);
    stats.RecordGame("Ann", record, 9, false);
    stats.RecordGame("Ann", record, 4, false);
    StatsValues bob = ZeroStats(5);
    stats.RecordGame("Bob", bob, 2, false);

    // DeleteStats gives 0 when it removed a section from the file.
    EXPECT_EQ(stats.DeleteStats("Ann"), 0);
    // The record belongs to the caller, so it is zeroed here by hand.
    record = ZeroStats(5);
    EXPECT_EQ(stats.ListStatsPlayers(), std::vector<std::string>{"Bob"});
    stats.RecordGame("Ann", record, 20, false);
    EXPECT_EQ(record, Record({"1", "0", "20", "20", "20"}));
    // A name added again goes after the names already on file.
    EXPECT_EQ(stats.ListStatsPlayers(), (std::vector<std::string>{"Bob", "Ann"}));
}

TEST_F(StatsFileTest, ShortDamagedSectionIsCompletedWithZeros) {
    WriteWholeFile(folder.File("Lanwick.Dat"), "[Ann]\r\n4\r\n1\r\n");
    stats.OpenStats(framework, "Lanwick.Dat", 5);
    StatsValues record;
    EXPECT_EQ(stats.ReadStats("Ann", record), 0);
    // Missing numbers 3 to 5 read as 0, and the section still counts as found.
    EXPECT_EQ(record, Record({"4", "1", "0", "0", "0"}));
    // The average 0/4 shows without a leading zero.
    EXPECT_EQ(AverageText(record), ".0");
    stats.RecordGame("Ann", record, 6, false);
    // With games already counted, the stored low of 0 stays, so only the high and the total take
    // 6.
    EXPECT_EQ(record, Record({"5", "1", "0", "6", "6"}));
}

TEST_F(StatsFileTest, TenPlayersShowTheCurrentOneAndTheFirstSevenOthers) {
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) {
        names.push_back("P" + std::to_string(i));
        StatsValues record = ZeroStats(5);
        // Player Pi scores i, so P4's total is 4.
        stats.RecordGame(names.back(), record, i, false);
    }
    EXPECT_EQ(stats.ListStatsPlayers(), names);
    // The argument caps the list at the first names in file order.
    EXPECT_EQ(stats.ListStatsPlayers(3), (std::vector<std::string>{"P1", "P2", "P3"}));

    StatsValues current;
    stats.ReadStats("P3", current);
    // Rows start with the current player and go on with the others in file order, skipping the
    // current one, up to 8 rows in all.
    const std::vector<StatsRow> rows = StatsRows(stats, "P3", current);
    std::vector<std::string> shown;
    for (const StatsRow& row : rows) {
        shown.push_back(row.name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"P3", "P1", "P2", "P4", "P5", "P6", "P7", "P8"}));
    // rows[3] is P4, and value 5 is its total.
    EXPECT_EQ(rows[3].values[5], "4");

    // A player not on file still heads the rows, and the first 7 others follow.
    const std::vector<StatsRow> newcomer = StatsRows(stats, "Zed", ZeroStats(5));
    ASSERT_EQ(newcomer.size(), 8U);
    EXPECT_EQ(newcomer[0].name, "Zed");
    EXPECT_EQ(newcomer[7].name, "P7");
}

TEST_F(StatsFileTest, MissingFileListsNobodyAndReadsZeros) {
    EXPECT_TRUE(stats.ListStatsPlayers().empty());
    StatsValues record = Record({"9", "9", "9", "9", "9"});
    // With no file, the record passed in is overwritten with zeros and the name counts as new.
    EXPECT_EQ(stats.ReadStats("Ann", record), 1);
    EXPECT_EQ(record, Record({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(StatsRows(stats, "Ann", record).size(), 1U);
}

// The second [A] section must not send the listing round again; the test only bounds the count and
// fixes the first two names.
TEST_F(StatsFileTest, TwoSectionsOfOneNameDoNotMakeTheListingEndless) {
    WriteWholeFile(folder.File("Lanwick.Dat"),
                   "[A]\r\n1\r\n\r\n[B]\r\n2\r\n\r\n[A]\r\n3\r\n\r\n[C]\r\n4\r\n");
    stats.OpenStats(framework, "Lanwick.Dat", 5);
    const std::vector<std::string> names = stats.ListStatsPlayers();
    ASSERT_GE(names.size(), 2U);
    EXPECT_LE(names.size(), 4U);
    EXPECT_EQ(names[0], "A");
    EXPECT_EQ(names[1], "B");
}

TEST_F(StatsFileTest, AGameThatCannotBeSavedIsKeptToldOnceAndSavedWithTheNext) {
    StatsValues record;
    stats.ReadStats("Ann", record);
    stats.RecordGame("Ann", record, 7, false);
    const std::string saved = ReadWholeFile(folder.File("Lanwick.Dat"));

    // The hook runs at each file step, and a false return fails that step; the errno set here
    // chooses the reason given in the message.
    stats.SetFileStepHookForTest([](int) {
        errno = ENOSPC;
        return false;
    });
    stats.RecordGame("Ann", record, 3, false);
    // The failed save still leaves the game in the record: 2 games, low 3, high 7, total 7+3 = 10.
    EXPECT_EQ(record, Record({"2", "0", "3", "7", "10"}));
    ASSERT_EQ(services.messages.size(), 1U);
    const MessageRequest& told = services.messages[0];
    EXPECT_EQ(told.title, "Lanwick");
    EXPECT_EQ(told.icon, BoxIcon::Exclamation);
    // The message names the file and gives the system text for ENOSPC before saying the games are
    // kept.
    EXPECT_EQ(told.text, "Your statistics could not be saved.\r\n\n" + folder.File("Lanwick.Dat") +
                             "\r\nNo space left on device\r\n\nThey are kept while Lanwick runs "
                             "and saved at the end of the next game or when Lanwick closes.");
    stats.RecordGame("Ann", record, 5, false);
    // A second failure adds no message, and the file still holds the last good save.
    EXPECT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick.Dat")), saved);
    EXPECT_TRUE(stats.HasUnsavedGames());

    stats.SetFileStepHookForTest(nullptr);
    // The record read again, as after a change of players, still counts them.
    StatsValues again;
    stats.ReadStats("Ann", again);
    // 3 games and a total of 7+3+5 = 15, though the file still holds only the first game.
    EXPECT_EQ(again, Record({"3", "0", "3", "7", "15"}));
    // This save succeeds and writes the kept games together with the new win, which ends the
    // unsaved state.
    stats.RecordGame("Ann", record, 0, true);
    EXPECT_FALSE(stats.HasUnsavedGames());
    EXPECT_EQ(record, Record({"4", "1", "0", "7", "15"}));
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick.Dat")), "[Ann]\r\n4\r\n1\r\n0\r\n7\r\n15\r\n");
    EXPECT_EQ(services.messages.size(), 1U);
}

TEST_F(StatsFileTest, GamesNotSavedAreSavedWhenTheFileIsClosedAndDroppedWhenCleared) {
    // Every step fails, with errno left as it is.
    stats.SetFileStepHookForTest([](int) { return false; });
    StatsValues bob = ZeroStats(5);
    stats.RecordGame("Bob", bob, 4, false);
    StatsValues cy = ZeroStats(5);
    stats.RecordGame("Cy", cy, 9, false);
    // Two failed games still give one message.
    EXPECT_EQ(services.messages.size(), 1U);
    stats.SetFileStepHookForTest(nullptr);
    // Cy has only an unsaved game, so DeleteStats gives 1, and that kept game is dropped.
    EXPECT_EQ(stats.DeleteStats("Cy"), 1);
    // Closing saves the kept games that remain, here only Bob's.
    stats.CloseStats();
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick.Dat")), "[Bob]\r\n1\r\n0\r\n4\r\n4\r\n4\r\n");
}

TEST_F(StatsFileTest, TwoProgramsFinishingGamesOfOnePlayerBothCount) {
    // Both opened the file before either wrote it.
    StatsFile other;
    other.OpenStats(framework, "Lanwick.Dat", 5);
    StatsValues mine;
    StatsValues theirs;
    stats.ReadStats("Ann", mine);
    other.ReadStats("Ann", theirs);
    StatsValues bob = ZeroStats(5);
    other.RecordGame("Bob", bob, 1, false);
    stats.RecordGame("Ann", mine, 7, false);
    // theirs was read as zeros, yet the result holds both games: the save starts from the file as
    // it now stands, which also keeps Bob's section.
    other.RecordGame("Ann", theirs, 3, false);
    EXPECT_EQ(theirs, Record({"2", "0", "3", "7", "10"}));
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick.Dat")),
              "[Bob]\r\n1\r\n0\r\n1\r\n1\r\n1\r\n\r\n[Ann]\r\n2\r\n0\r\n3\r\n7\r\n10\r\n");
    // No temporary file is left in the folder after the saves.
    EXPECT_EQ(TempFilesIn(folder.Path()), 0);
}

TEST(StatsUpdate, LowAndHighFollowTheScores) {
    StatsValues record = ZeroStats(5);
    for (long long score : {30, 12, 45, 12}) {
        // Scores under 20 count as wins here, so the two 12s make 2 wins; the total is 30+12+45+12
        // = 99, and 99/4 = 24.75 shows as "24.8".
        AddGameToStats(record, score, score < 20);
    }
    EXPECT_EQ(record[1], "4");
    EXPECT_EQ(record[2], "2");
    EXPECT_EQ(record[3], "12");
    EXPECT_EQ(record[4], "45");
    EXPECT_EQ(record[5], "99");
    EXPECT_EQ(WinningPercentageText(record), "50.0");
    EXPECT_EQ(AverageText(record), "24.8");
}

TEST(StatsUpdate, QuintelKeepsBestThenWorst) {
    StatsValues record = ZeroStats(5);
    // With 4 and 3 passed, number 3 keeps the highest score and number 4 the lowest: 130 and 60
    // after 90, 130 and 60.
    AddGameToStats(record, 90, false, 4, 3);
    AddGameToStats(record, 130, true, 4, 3);
    AddGameToStats(record, 60, false, 4, 3);
    EXPECT_EQ(record[2], "1");
    EXPECT_EQ(record[3], "130");
    EXPECT_EQ(record[4], "60");
}

TEST(StatsUpdate, EmptyTextsCountAsZero) {
    StatsValues record = ZeroStats(5);
    record[1] = "";
    record[5] = "";
    // Empty texts read as 0, so one game of 5 gives 1 game and a total of 5.
    AddGameToStats(record, 5, false);
    EXPECT_EQ(record[1], "1");
    EXPECT_EQ(record[5], "5");
    // Once games are played the percentage has one decimal, unlike the "0.00" shown for none.
    EXPECT_EQ(WinningPercentageText(record), "0.0");
}

TEST(StatsUpdate, PercentageOfAThird) {
    StatsValues record = ZeroStats(5);
    record[1] = "3";
    record[2] = "1";
    record[5] = "2";
    // 1 win in 3 games is 33.3%, and 2/3 = 0.67 shows as ".7".
    EXPECT_EQ(WinningPercentageText(record), "33.3");
    EXPECT_EQ(AverageText(record), ".7");
}

}  // namespace
}  // namespace vantrell
