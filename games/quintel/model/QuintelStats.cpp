/*
 * Builds Quintel's statistics layout from the shared players-table layout. It widens the window
 * and moves the title and OK button. It then appends three score columns, a heading over each, and
 * a centred "Scores" heading across all three.
 */
#include "QuintelStats.h"

namespace vantrell {

StatsLayout QuintelStatsLayout() {
    StatsLayout layout = PlayersTableLayout();
    layout.width = 6165;
    layout.title.place.left = 1920;
    layout.ok.place.left = 3120;
    layout.buttonsTakeBackground = false;
    // The columns start 840 twips apart and are each 735 wide, so the last one ends at 6015,
    // inside the window width of 6165.
    const std::vector<StatsColumn> columns = {
        {"lblBest", 3600, 735, StoredNumber(3)},
        {"lblWorst", 4440, 735, StoredNumber(4)},
        {"lblAvg", 5280, 735, AverageScore()},
    };
    layout.columns.insert(layout.columns.end(), columns.begin(), columns.end());
    // ColumnHeading takes the heading's left edge and its column's right edge, so each heading
    // ends where its column does.
    const std::vector<StatsHeading> headings = {
        ColumnHeading("Best", 3720, 3600 + 735),
        ColumnHeading("Worst", 4560, 4440 + 735),
        ColumnHeading("Avg.", 5400, 5280 + 735),
        {"Scores", 3660, 1860, 2475, 9.75, Align::Center},
    };
    layout.headings.insert(layout.headings.end(), headings.begin(), headings.end());
    return layout;
}

}  // namespace vantrell
