/*
 * Checks FigureText, which turns one figure of a statistics layout into display text from a
 * record, and the Statistics dialog model built over a StatsFile, a current record and a layout.
 * The fixture opens a real file in a temporary folder and answers message boxes through
 * FakeServices. That lets each test check both the prompts shown and what clearing does to the
 * file and to the record in memory. The standard layout names the game, while the lifetime layout
 * titles itself with the player and lists only the current record.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "Framework.h"
#include "LifetimeStatsLayout.h"
#include "Statistics.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// A record as the file holds it: numbers 1 to N after the unused slot 0.
StatsValues Record(std::vector<std::string> texts) {
    // Slot 0 is left empty so the first number sits at index 1; Record({"3", "2"}) gives {"", "3",
    // "2"}.
    texts.insert(texts.begin(), "");
    return texts;
}

TEST(StatsFigureText, WorksOutEachKindOfFigure) {
    // Numbers 1 to 7 here are 3, 2, 1, -25, 7 (stored as "007"), 0 and 1234567.
    const StatsValues record = Record({"3", "2", "1", "-25", "007", "0", "1234567"});
    const StatsValues empty = Record({"0", "0", "0", "0", "0", "0", "0"});
    struct Case {
        const char* what;
        StatsFigure figure;
        const StatsValues& values;
        const char* text;
    };
    // Worked from record: numbers 1+2+3+5 give 3+2+1+7 = 13; number 1 over number 2 is 3/2 = 1.50;
    // number 6 is 0, so dividing by it gives the fallback text; -25 over 3+2+1 is -4.1666, shown
    // as -$4.17; the percentage is number 2 over number 1, 2/3; the average is number 5 over
    // number 1, 14/4 = 3.5.
    const Case cases[] = {
        {"a stored number shows as stored", StoredNumber(5), record, "007"},
        {"a number the record lacks", StoredNumber(9), record, ""},
        {"a sum is a plain integer", SumOf({1, 2, 3, 5}), record, "13"},
        {"a negative amount", FormattedNumber(4, "$###,##0"), record, "-$25"},
        {"thousands", FormattedNumber(7, "$###,##0"), record, "$1,234,567"},
        {"a ratio", Quotient({1}, {2}, "##0.00", "0.00"), record, "1.50"},
        {"a ratio over nothing", Quotient({1}, {6}, "##0.00", "0.00"), record, "0.00"},
        {"an amount per hand", Quotient({4}, {1, 2, 3}, "$###,##0.00", "$0"), record, "-$4.17"},
        {"no hands", Quotient({4}, {1, 2, 3}, "$###,##0.00", "$0"), empty, "$0"},
        {"a percentage", WinningPercentage(), record, "66.7"},
        {"the average", AverageScore(), Record({"4", "1", "0", "9", "14"}), "3.5"},
        {"no games", AverageScore(), empty, "---"},
    };
    for (const Case& c : cases) {
        // c.what names the failing case in the assertion message.
        EXPECT_EQ(FigureText(c.figure, c.values), c.text) << c.what;
    }
}

class StatisticsTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so folder and services exist before framework takes
    // them; they must stay declared above it.
    StatisticsTest() : framework(services, folder.Path()) {
        framework.profile.GameName = "Blackjack";
        // The ampersand shows how each caption and message treats it.
        framework.profile.Current().Name = "Margaret & Co";
    }

    TempFolder folder;
    FakeServices services;
    Framework framework;
    StatsFile stats;
};

TEST_F(StatisticsTest, ThePlayerNameStandsLiterallyInTheClearCaptionAndQuestion) {
    stats.OpenStats(framework, "Lanwick.Dat", 5);
    StatsValues current = ZeroStats(5);
    // Gives the player a section in the file, so clearing has one to remove.
    stats.RecordGame("Margaret & Co", current, 4, false);
    Statistics model(framework, stats, current, StandardStatsLayout());
    EXPECT_EQ(model.Caption(), "Statistics for Blackjack");
    EXPECT_EQ(model.TitleText(), "Drumroll please .....");
    // Only the button caption doubles the ampersand, so it shows as itself instead of marking a
    // shortcut key; the question below keeps a single one.
    EXPECT_EQ(model.ClearCaption(), "Clear stats for Margaret && Co");

    // FakeServices gives the queued answer to the next message box; Yes confirms the clear.
    services.answers = {BoxAnswer::Yes};
    model.ClickClear();
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].text,
              "Clear the statistics for Margaret & Co.\r\n\nAre you sure?");
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Question);
    // Yes removed the player's section from the file, so no one is listed, and the figures shown
    // go back to 0.
    EXPECT_TRUE(stats.ListStatsPlayers().empty());
    EXPECT_EQ(model.CellText(0, 1), "0");
    EXPECT_TRUE(model.IsOpen());
}

TEST_F(StatisticsTest, ListsShowTheCurrentRecordAndClearingLeavesTheFileToTheGame) {
    stats.OpenStats(framework, "Blackjack.Dat", 19);
    StatsValues current = ZeroStats(19);
    current[1] = "3";
    current[4] = "-25";
    stats.WriteStats("Margaret & Co", current);
    StatsValues other = ZeroStats(19);
    stats.WriteStats("Bob", other);

    Statistics model(framework, stats, current, LifetimeStatsLayout());
    EXPECT_EQ(model.Caption(), "Lifetime Statistics");
    EXPECT_EQ(model.TitleText(), "Margaret & Co");
    EXPECT_EQ(model.ClearCaption(), "&Clear my stats");
    // The lifetime layout shows a single row, the current record, although Bob is on file too.
    EXPECT_EQ(model.Rows().size(), 1U);

    // No leaves the record as it was.
    services.answers = {BoxAnswer::No};
    model.ClickClear();
    EXPECT_EQ(current[4], "-25");

    services.answers = {BoxAnswer::Yes};
    model.ClickClear();
    ASSERT_EQ(services.messages.size(), 2U);
    EXPECT_EQ(services.messages[1].title, "Blackjack");
    EXPECT_EQ(services.messages[1].text,
              "Clear all your statistics and start over.\r\r\nAre you sure?");
    EXPECT_EQ(services.messages[1].defaultButton, BoxAnswer::No);
    // Yes zeroes only the record in memory; the stored section keeps -25, as read back below.
    EXPECT_EQ(current, ZeroStats(19));
    StatsValues stored;
    stats.ReadStats("Margaret & Co", stored);
    EXPECT_EQ(stored[4], "-25");

    // OK closes the dialog as accepted.
    model.ClickOk();
    EXPECT_EQ(model.Outcome(), DialogOutcome::Accepted);
}

}  // namespace
}  // namespace vantrell
