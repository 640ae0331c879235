/*
 * Checks the display-formatting helpers against tables of inputs and expected text. FormatNumber
 * and FormatNumberText take picture formats built from #, 0, a point, commas and a leading $.
 * FormatDate takes date patterns, and DecimalValue with IsNumber read a number out of text. Each
 * table test loops over its rows and streams the row's input with any failure, so a broken row
 * identifies itself.
 */
#include <gtest/gtest.h>

#include "Format.h"

namespace vantrell {
namespace {

// One row: the value, the picture format, and the exact text FormatNumber must return.
struct NumberCase {
    double value;
    const char* format;
    const char* shown;
};

TEST(FormatNumber, DisplayFormats) {
    // The rows fix the rounding and sign rules. Halves round away from zero (2.5 gives 3, -2.5
    // gives -3), and a minus goes before the $ (-1500 gives -$1,500). A value that rounds to zero
    // shows no minus (-0.004 gives $0.00). A zero in a format with no 0 digit shows only the
    // literal parts, so 0 in $# is $ and 0 in # is empty.
    const NumberCase cases[] = {
        // one decimal, at least one digit before the point
        {100.0 / 3, "#0.0", "33.3"},
        {100, "#0.0", "100.0"},
        {0.5, "#0.0", "0.5"},
        {0, "#0.0", "0.0"},
        {50, "#0.0", "50.0"},
        {66.65, "#0.0", "66.7"},
        {99.96, "#0.0", "100.0"},
        // one decimal, no leading zero
        {23.64, "##.0", "23.6"},
        {0.5, "##.0", ".5"},
        {0, "##.0", ".0"},
        {3.5, "##.0", "3.5"},
        {0.05, "##.0", ".1"},
        {0.04, "##.0", ".0"},
        {123.45, "##.0", "123.5"},
        {-2.25, "##.0", "-2.3"},
        // two decimals
        {1.5, "##0.00", "1.50"},
        {0, "##0.00", "0.00"},
        {2.675, "##0.00", "2.68"},
        {1234.5, "##0.00", "1234.50"},
        {0.25, "0.0", "0.3"},
        {1.5, "0.0", "1.5"},
        {0, "0.0", "0.0"},
        // money
        {5, "$#", "$5"},
        {0, "$#", "$"},
        {20, "$##", "$20"},
        {-5, "$###", "-$5"},
        {250, "$###", "$250"},
        {0, "$##0", "$0"},
        {45, "$##0", "$45"},
        {1234567, "$###,##0", "$1,234,567"},
        {-1500, "$###,##0", "-$1,500"},
        {0, "$###,##0", "$0"},
        {12.345, "$###,##0.00", "$12.35"},
        {-1234.5, "$###,##0.00", "-$1,234.50"},
        {0.004, "$###,##0.00", "$0.00"},
        {-0.004, "$###,##0.00", "$0.00"},
        {100000, "$#,###,##0", "$100,000"},
        {999, "$#,###,##0", "$999"},
        {1000, "$#,###,##0", "$1,000"},
        {1234567890, "$###,###,###", "$1,234,567,890"},
        {0, "$###,###,###", "$"},
        // plain counts
        {1234567, "#,###,###", "1,234,567"},
        {0, "#,###,###", ""},
        {0, "#,###,###,##0", "0"},
        {12345678901.0, "#,###,###,##0", "12,345,678,901"},
        {4, "#", "4"},
        {0, "#", ""},
        {6, "##", "6"},
        {50, "##", "50"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        {3.49, "##", "3"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.shown) << c.value << " in " << c.format;
    }
}

// Text that parses as a number once surrounding blanks are ignored is formatted like the value.
// Anything else comes back unchanged, including a lone minus, empty text and a number followed by
// letters.
TEST(FormatNumber, TextThatIsNotANumberShowsUnchanged) {
    EXPECT_EQ(FormatNumberText("1234567", "#,###,###"), "1,234,567");
    EXPECT_EQ(FormatNumberText(" 42 ", "$###,###,###"), "$42");
    EXPECT_EQ(FormatNumberText("-", "#,###,###,##0"), "-");
    EXPECT_EQ(FormatNumberText("(none)", "#,###,###"), "(none)");
    EXPECT_EQ(FormatNumberText("", "#,###,###,##0"), "");
    EXPECT_EQ(FormatNumberText("12abc", "#,###,###,##0"), "12abc");
}

struct DateCase {
    Date date;
    const char* format;
    const char* shown;
};

// Lower-case m, d and yy give an unpadded month, an unpadded day and a two-digit year. yyyy gives
// the full year, mmm the month's short name and dd a two-digit day, and the upper-case pattern is
// read the same way.
TEST(FormatDate, DateFormats) {
    const DateCase cases[] = {
        {{2026, 3, 5}, "yyyymmdd", "20260305"},
        {{2026, 12, 25}, "yyyymmdd", "20261225"},
        {{2026, 3, 5}, "mmm d, yyyy", "Mar 5, 2026"},
        {{2026, 12, 25}, "mmm d, yyyy", "Dec 25, 2026"},
        {{2026, 3, 5}, "m/d/yy", "3/5/26"},
        {{2009, 11, 30}, "m/d/yy", "11/30/09"},
        {{2000, 1, 1}, "m/d/yy", "1/1/00"},
        {{2026, 3, 5}, "MMM dd, YYYY", "Mar 05, 2026"},
        {{2026, 9, 15}, "MMM dd, YYYY", "Sep 15, 2026"},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(FormatDate(c.date, c.format), c.shown) << c.format;
    }
}

struct ValueCase {
    const char* text;
    double value;
    bool isNumber;
};

// DecimalValue reads the leading number, skipping leading blanks and accepting a sign or a bare
// fraction, and yields 0 when there is none. IsNumber is true only when that number is the whole
// text, so "7 cards" reads as 7 but is not a number, and 1.2.3 reads as 1.2.
TEST(DecimalValue, ReadsLikeTheNumericValueWithAFraction) {
    const ValueCase cases[] = {
        {"3.5", 3.5, true},    {".5", 0.5, true},  {"0.00", 0, true},      {"---", 0, false},
        {"", 0, false},        {"  12", 12, true}, {"-2.25", -2.25, true}, {"7 cards", 7, false},
        {"1.2.3", 1.2, false}, {"+4", 4, true},    {"-", 0, false},
    };
    for (const ValueCase& c : cases) {
        EXPECT_DOUBLE_EQ(DecimalValue(c.text), c.value) << c.text;
        EXPECT_EQ(IsNumber(c.text), c.isNumber) << c.text;
    }
}

}  // namespace
}  // namespace vantrell
