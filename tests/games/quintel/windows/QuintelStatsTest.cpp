/*
 * Checks the statistics window built for Quintel. The current player's row comes from values held
 * in memory, and other players' rows come from the stats file. Quintel's layout has no
 * winning-percentage column. One label's position is pinned through the canvas's conversion from
 * design units to pixels.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "FakeServices.h"
#include "Framework.h"
#include "QuintelStats.h"
#include "StatsWindow.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

TEST(QuintelStatsWindow, ShowsBestWorstAndAverageWithoutWinningPercentage) {
    TempFolder folder;
    FakeServices services;
    Framework framework(services, folder.Path());
    framework.profile.GameName = "Quintel";
    framework.profile.Current().Name = "Ann";
    StatsFile stats;
    stats.OpenStats(framework, "Quintel.Dat", 5);
    // Quintel keeps its best score in number 3 and its worst in number 4.
    StatsValues ann = ZeroStats(5);
    // Two games, 95 and 130, give best 130, worst 95 and an average of 112.5.
    AddGameToStats(ann, 95, false, 4, 3);
    AddGameToStats(ann, 130, true, 4, 3);
    StatsValues bob = ZeroStats(5);
    // The second player's single game of 40 goes into the file and comes back in row 1, its
    // average shown with one decimal as 40.0.
    stats.RecordGame("Bob", bob, 40, false);

    Statistics model(framework, stats, ann, QuintelStatsLayout());
    StatisticsWindow window(model);
    EXPECT_EQ(window.windowTitle(), "Statistics for Quintel");
    EXPECT_EQ(window.Cell(0, "lblWP"), nullptr);
    const std::pair<const char*, const char*> row0[] = {
        {"lblPlayer", "Ann"}, {"lblGames", "2"},  {"lblWins", "1"},
        {"lblBest", "130"},   {"lblWorst", "95"}, {"lblAvg", "112.5"},
    };
    for (const auto& [column, text] : row0) {
        ASSERT_NE(window.Cell(0, column), nullptr) << column;
        EXPECT_EQ(window.Cell(0, column)->text().toStdString(), text) << column;
    }
    EXPECT_EQ(window.Cell(1, "lblPlayer")->text(), "Bob");
    EXPECT_EQ(window.Cell(1, "lblAvg")->text(), "40.0");
    EXPECT_EQ(window.findChild<QLabel*>("Label8")->geometry().left(),
              window.Canvas().ToPixels({1920, 780, 10, 10}).left());
}

}  // namespace
}  // namespace vantrell
