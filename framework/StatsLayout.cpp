/*
 * Describes statistics-table cells as figures and turns a record into cell text, then builds the
 * standard column and heading layouts. A figure sums some numbers of the record, may divide by the
 * sum of others, scales by times and formats the result. The shared layouts reuse
 * PlayersTableLayout and append further columns and headings, and cells are looked up in column
 * order.
 */
#include "StatsLayout.h"

#include <numeric>

#include "Format.h"

namespace vantrell {

namespace {

// Top used by the "Winning" heading and the cards-left banner.
constexpr int kAboveHeadingTop = 1920;

long long SumOfNumbers(const std::vector<int>& numbers, const StatsValues& values) {
    // Missing numbers count as 0, and the 0LL start keeps the sum in long long.
    return std::accumulate(numbers.begin(), numbers.end(), 0LL, [&values](long long sum, int k) {
        return sum + StatsNumber(values, k);
    });
}

}  // namespace

StatsFigure StoredNumber(int k) {
    // The fields are in the order numbers, per, times, format, none, as Quotient lays them out.
    return {{k}, {}, 1, {}, {}};
}

StatsFigure SumOf(std::vector<int> numbers) {
    return {std::move(numbers), {}, 1, {}, {}};
}

StatsFigure FormattedNumber(int k, std::string format) {
    return {{k}, {}, 1, std::move(format), {}};
}

StatsFigure Quotient(std::vector<int> numbers, std::vector<int> per, std::string format,
                     std::string none, double times) {
    return {std::move(numbers), std::move(per), times, std::move(format), std::move(none)};
}

StatsFigure WinningPercentage() {
    // Wins over games times 100. For example, 3 wins in 4 games gives 75 formatted with "#0.0",
    // and "0.00" is shown with no games.
    return Quotient({2}, {1}, "#0.0", "0.00", 100);
}

StatsFigure AverageScore() {
    return Quotient({5}, {1}, "##.0", "---");
}

std::string FigureText(const StatsFigure& figure, const StatsValues& values) {
    // A lone unformatted number is returned as its stored text, unparsed, and an index out of
    // range gives an empty string.
    if (figure.per.empty() && figure.format.empty() && figure.numbers.size() == 1) {
        const int k = figure.numbers.front();
        return k >= 1 && static_cast<std::size_t>(k) < values.size()
                   ? values[static_cast<std::size_t>(k)]
                   : std::string();
    }
    const long long sum = SumOfNumbers(figure.numbers, values);
    if (figure.per.empty()) {
        // Without a divisor, the sum is shown as a plain integer, or scaled and formatted when a
        // format is given.
        return figure.format.empty()
                   ? std::to_string(sum)
                   : FormatNumber(static_cast<double>(sum) * figure.times, figure.format);
    }
    const long long divisor = SumOfNumbers(figure.per, values);
    // A zero divisor, such as no games played, shows the none text, for example "---" for the
    // average.
    if (divisor <= 0) {
        return figure.none;
    }
    return FormatNumber(static_cast<double>(sum) / static_cast<double>(divisor) * figure.times,
                        figure.format);
}

StatsHeading ColumnHeading(std::string text, int left, int right) {
    // The width is right - left, and right alignment ends the text at the column's right edge. For
    // example, "Games" spans 1920 to 2655 with a width of 735.
    return {std::move(text), left, kStatsHeadingTop, right - left, 9.75, Align::Right};
}

StatsLayout PlayersTableLayout() {
    StatsLayout layout;
    layout.columns = {
        {"lblPlayer", 120, 1635, std::nullopt},
        {"lblGames", 1860, 795, StoredNumber(1)},
        {"lblWins", 2760, 735, StoredNumber(2)},
    };
    layout.headings = {
        {"Player", 120, kStatsHeadingTop, 1635, 9.75, Align::Left},
        ColumnHeading("Games", 1920, 1860 + 795),
        ColumnHeading("Wins", 2820, 2760 + 735),
    };
    return layout;
}

StatsLayout StandardStatsLayout() {
    StatsLayout layout = PlayersTableLayout();
    const std::vector<StatsColumn> columns = {
        {"lblWP", 3720, 735, WinningPercentage()},
        {"lblLow", 4560, 735, StoredNumber(3)},
        {"lblHigh", 5400, 735, StoredNumber(4)},
        {"lblAvg", 6240, 735, AverageScore()},
    };
    // Columns follow the players table in this order, which CellText's column index relies on.
    layout.columns.insert(layout.columns.end(), columns.begin(), columns.end());
    const std::vector<StatsHeading> headings = {
        {"Winning", 3500, kAboveHeadingTop, 1060, 8.25, Align::Center},
        {"Percentage", 3500, kStatsHeadingTop, 1060, 8.25, Align::Center},
        ColumnHeading("Low", 4680, 4560 + 735),
        ColumnHeading("High", 5520, 5400 + 735),
        ColumnHeading("Avg.", 6360, 6240 + 735),
        {"----------Cards Left---------", 4500, kAboveHeadingTop, 2580, 8.25, Align::Center},
    };
    layout.headings.insert(layout.headings.end(), headings.begin(), headings.end());
    return layout;
}

std::string WinningPercentageText(const StatsValues& values) {
    return FigureText(WinningPercentage(), values);
}

std::string AverageText(const StatsValues& values) {
    return FigureText(AverageScore(), values);
}

}  // namespace vantrell
