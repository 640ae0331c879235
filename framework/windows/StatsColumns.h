#pragma once

#include <string>
#include <vector>

#include "Table.h"

namespace vantrell {

// What one column of the statistics window shows in each player's row.
enum class StatsValue { Name, Number, WinningPercentage, Average };

struct StatsColumn {
    std::string label;  // the name of the column's labels, e.g. "lblGames"
    StatsValue value = StatsValue::Number;
    int number = 0;  // for Number: which number of the record (from 1)
    int left = 0;    // the row labels, in twips
    int width = 0;
};

// A heading label above the columns.
struct StatsHeading {
    std::string text;
    int left = 0;
    int top = 0;
    int width = 0;
    double points = 9.75;
    Align align = Align::Right;
};

// The layout of a statistics window, in twips. The window itself, its rows, the clear
// and OK buttons and their behaviour are the same for every game that uses it.
struct StatsColumns {
    int width = 7125;
    int height = 5280;
    int titleLeft = 2580;  // "Drumroll please ....."
    std::vector<StatsHeading> headings;
    std::vector<StatsColumn> columns;
    int okLeft = 4380;
    // Whether the buttons take the window's colour-scheme background.
    bool buttonsTakeBackground = true;
};

// Lanwick, Thirlby, Topsuit and Vexmoor: games, wins, winning percentage, low, high and
// average of the cards left.
StatsColumns StandardStatsColumns();
// Quintel: games, wins, best and worst score and the average; no winning percentage.
StatsColumns QuintelStatsColumns();

}  // namespace vantrell
