/*
 * Builds the two statistics-window layouts in twips. Each column entry gives its label name, value
 * kind, record number, left edge and width. Most headings come from ColumnHeading, which ends the
 * heading where its column ends. Extra headings are placed a row higher, as a second line or as a
 * banner over a group of columns.
 */
#include "StatsColumns.h"

namespace vantrell {

namespace {

// Top of the heading row; kAboveHeadingTop is 180 twips above it, for a second heading line.
constexpr int kHeadingTop = 2100;
constexpr int kAboveHeadingTop = 1920;

// Width is right minus left. For Games, left 1920 and right 1860+795=2655 give a width of 735,
// ending at the column's right edge.
StatsHeading ColumnHeading(std::string text, int left, int right) {
    return {std::move(text), left, kHeadingTop, right - left, 9.75, Align::Right};
}

}  // namespace

StatsColumns StandardStatsColumns() {
    StatsColumns layout;
    // Columns that show no numbered value carry number 0; only Number columns read a record
    // number, here 1 to 4.
    layout.columns = {
        {"lblPlayer", StatsValue::Name, 0, 120, 1635},
        {"lblGames", StatsValue::Number, 1, 1860, 795},
        {"lblWins", StatsValue::Number, 2, 2760, 735},
        {"lblWP", StatsValue::WinningPercentage, 0, 3720, 735},
        {"lblLow", StatsValue::Number, 3, 4560, 735},
        {"lblHigh", StatsValue::Number, 4, 5400, 735},
        {"lblAvg", StatsValue::Average, 0, 6240, 735},
    };
    layout.headings = {
        {"Player", 120, kHeadingTop, 1635, 9.75, Align::Left},
        ColumnHeading("Games", 1920, 1860 + 795),
        ColumnHeading("Wins", 2820, 2760 + 735),
        {"Winning", 3500, kAboveHeadingTop, 1060, 8.25, Align::Center},
        {"Percentage", 3500, kHeadingTop, 1060, 8.25, Align::Center},
        ColumnHeading("Low", 4680, 4560 + 735),
        ColumnHeading("High", 5520, 5400 + 735),
        ColumnHeading("Avg.", 6360, 6240 + 735),
        {"----------Cards Left---------", 4500, kAboveHeadingTop, 2580, 8.25, Align::Center},
    };
    return layout;
}

StatsColumns QuintelStatsColumns() {
    StatsColumns layout;
    // The window is narrower than the default 7125 because it has one column fewer.
    layout.width = 6165;
    layout.titleLeft = 1920;
    layout.okLeft = 3120;
    layout.buttonsTakeBackground = false;
    layout.columns = {
        {"lblPlayer", StatsValue::Name, 0, 120, 1635},
        {"lblGames", StatsValue::Number, 1, 1860, 795},
        {"lblWins", StatsValue::Number, 2, 2760, 735},
        {"lblBest", StatsValue::Number, 3, 3600, 735},
        {"lblWorst", StatsValue::Number, 4, 4440, 735},
        {"lblAvg", StatsValue::Average, 0, 5280, 735},
    };
    layout.headings = {
        {"Player", 120, kHeadingTop, 1635, 9.75, Align::Left},
        ColumnHeading("Games", 1920, 1860 + 795),
        ColumnHeading("Wins", 2820, 2760 + 735),
        ColumnHeading("Best", 3720, 3600 + 735),
        ColumnHeading("Worst", 4560, 4440 + 735),
        ColumnHeading("Avg.", 5400, 5280 + 735),
        {"Scores", 3660, 1860, 2475, 9.75, Align::Center},
    };
    return layout;
}

}  // namespace vantrell
