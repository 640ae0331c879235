#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Stats.h"
#include "Table.h"
#include "TwipRect.h"

namespace vantrell {

// A number the statistics window shows, worked out from a record: the sum of `numbers`,
// divided by the sum of `per` when that is not empty, multiplied by `times`, in `format`
// (FormatNumber). Without a format a single number shows as it is stored and a sum as a
// plain integer; a quotient whose divisor is not above 0 shows `none`.
struct StatsFigure {
    std::vector<int> numbers;  // numbers of the record, from 1
    std::vector<int> per;
    double times = 1;
    std::string format;
    std::string none;
};

StatsFigure StoredNumber(int k);
StatsFigure SumOf(std::vector<int> numbers);
StatsFigure FormattedNumber(int k, std::string format);
StatsFigure Quotient(std::vector<int> numbers, std::vector<int> per, std::string format,
                     std::string none, double times = 1);
// wins / games x 100 as "#0.0", "0.00" before the first game.
StatsFigure WinningPercentage();
// total / games as "##.0", "---" before the first game.
StatsFigure AverageScore();

// The text of a figure for a record; a stored number the record lacks shows empty.
std::string FigureText(const StatsFigure& figure, const StatsValues& values);

// One column of the players' table: the player's name, or a figure of each player's record.
struct StatsColumn {
    std::string label;  // the name of the column's labels, e.g. "lblGames"
    int left = 0;       // twips
    int width = 0;
    std::optional<StatsFigure> figure;  // none: the player's name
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

// The headings' top row, and a heading there right-aligned over a column from left to
// right.
constexpr int kStatsHeadingTop = 2100;
StatsHeading ColumnHeading(std::string text, int left, int right);

// One line of a list: a caption and one to three figures side by side, in labels named
// `label`, or label(0), label(1), ... when there are several.
struct StatsLine {
    std::string caption;
    std::string label;
    std::vector<StatsFigure> figures;
};

// A column of lines of the current player's figures. The figures of a line share the
// value area, in equal parts `gap` apart.
struct StatsList {
    int captionLeft = 0;
    int captionWidth = 0;
    int valueLeft = 0;
    int valueWidth = 0;
    std::vector<StatsLine> lines;
};

// How the lists' lines look.
struct StatsListStyle {
    int top = 0;  // the first line
    int lineStep = 300;
    int lineHeight = 255;
    int gap = 60;
    FontSpec font{"MS Sans Serif", 8.25, true};
    Rgb captionColour = 0x000000;
    Rgb valueColour = 0x0000FF;
    bool bordered = false;
};

// The title at the top: a text, or the current player's name; beside it, when `picture`
// is set, the fan of aces at 0, 60 (1815 x 1515).
struct StatsTitle {
    bool picture = true;
    std::string label = "Label8";
    std::string text = "Drumroll please .....";  // empty: the current player's name
    TwipRect place{2580, 780, 4215, 615};
    FontSpec font{"MS Sans Serif", 18, true, true};
    Align align = Align::Left;
    std::optional<Rgb> colour;  // none: the window's text colour
};

struct StatsButton {
    std::string caption;  // '&' marks the access key
    TwipRect place;
};

// The button that clears the current player's record. In the caption and the question,
// "{player}" stands for the player's name (shown as it is, an '&' included).
struct StatsClearButton {
    StatsButton button{"Clear stats for {player}", {300, 4620, 2595, 555}};
    std::string question = "Clear the statistics for {player}.\r\n\nAre you sure?";
    // Whether the player's section leaves the file at once; otherwise only the record in
    // memory becomes zeros, and the game writes it when it next saves the record.
    bool deletesSection = true;
};

// The statistics window as a game describes it, in twips: its size, caption, colours,
// title and buttons, and either a table of players (the current player's row, then up to
// seven others of the statistics file) given by `columns`, or lists of the current
// player's figures given by `lists`.
struct StatsLayout {
    int width = 7125;
    int height = 5280;
    std::string caption;            // empty: "Statistics for " followed by the game's name
    std::optional<Rgb> background;  // none: the colour scheme's
    bool buttonsTakeBackground = true;
    StatsTitle title;
    std::vector<StatsHeading> headings;
    std::vector<StatsColumn> columns;
    std::vector<StatsList> lists;
    StatsListStyle listStyle;
    StatsClearButton clear;
    StatsButton ok{"&OK", {4380, 4620, 2595, 555}};
};

// A table of players whose first columns, with their headings, are the player's name,
// the games (number 1) and the wins (number 2); a game adds its own columns after them.
StatsLayout PlayersTableLayout();

// Lanwick, Thirlby, Topsuit and Vexmoor: games, wins, winning percentage, low, high and
// average of the cards left.
StatsLayout StandardStatsLayout();

// The statistics window's winning percentage: wins / games x 100 as "#0.0", or "0.00"
// before the first game.
std::string WinningPercentageText(const StatsValues& values);
// The statistics window's average: total / games as "##.0", or "---" before the first game.
std::string AverageText(const StatsValues& values);

}  // namespace vantrell
