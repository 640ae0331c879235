#pragma once

#include <string>
#include <string_view>

#include "Services.h"

namespace vantrell {

// Shows a number in a display format such as "#0.0", "$###,##0.00" or "#,###,###":
//   '#'  a digit, nothing for a leading (or trailing fraction) zero
//   '0'  a digit, a zero where the number has none
//   ','  between digit places: thousands separators
//   '.'  the decimal point; the places after it fix the rounding
// Any other character is shown as it stands. The number is rounded to the places after
// the point, halves away from zero; a negative number shows its minus sign before
// everything else ("-$5"). A number that rounds to zero shows no sign.
std::string FormatNumber(double value, std::string_view format);

// The number in a text formatted as above; a text that is not a number shows unchanged.
std::string FormatNumberText(std::string_view text, std::string_view format);

// Shows a date in a format made of the parts below (letter case does not matter) and
// characters shown as they stand: "m" month, "mm" two-digit month, "mmm" "Mar",
// "mmmm" "March", "d" day, "dd" two-digit day, "yy" two-digit year, "yyyy" the year.
// So "yyyymmdd" gives "20260305", "mmm d, yyyy" "Mar 5, 2026", "m/d/yy" "3/5/26" and
// "MMM dd, YYYY" "Mar 05, 2026".
std::string FormatDate(const Date& date, std::string_view format);

// The numeric value of a text that may hold a decimal fraction: leading blanks skipped,
// an optional sign, digits with at most one point ("3.5", ".5", "-2."), up to the first
// other character; a text without digits is 0.
double DecimalValue(std::string_view text);

// True when the whole text, blanks at both ends aside, is a number that DecimalValue
// reads: an optional sign and digits with at most one decimal point.
bool IsNumber(std::string_view text);

// What a stock's tool tip says of its cards: "24 cards left", "1 card left".
std::string CardsLeftText(int cards);

}  // namespace vantrell
