/*
 * Turns numbers and dates into display text, and reads decimal text without the C locale.
 * ParsePattern splits a number format into prefix, suffix and digit rules. RoundedDigits rounds
 * the magnitude to the fraction places as a digit string, which FormatNumber splits into integer
 * and fraction, then pads, groups and trims. Dates are built from runs of one format letter.
 * DecimalValue and IsNumber accept the same shape of text.
 */
#include "Format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "Text.h"

namespace vantrell {

namespace {

bool IsDigitPlace(char c) {
    return c == '#' || c == '0';
}
bool IsNumberPart(char c) {
    return IsDigitPlace(c) || c == ',' || c == '.';
}

// A number format split into its parts.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;  // places from the leftmost '0' before the point
    bool thousands = false;
    bool hasPoint = false;
    int fractionPlaces = 0;
    int fractionZeros = 0;  // fraction digits shown even when zero
};

// The prefix is everything before the first '#', '0', ',' or '.', and the suffix everything after
// the last one; "$###,##0.00" gives prefix "$", one minimum integer digit, thousands on and 2
// fraction places, both always shown.
NumberPattern ParsePattern(std::string_view format) {
    NumberPattern pattern;
    std::size_t first = 0;
    while (first < format.size() && !IsNumberPart(format[first])) {
        ++first;
    }
    std::size_t end = format.size();
    while (end > first && !IsNumberPart(format[end - 1])) {
        --end;
    }
    pattern.prefix = std::string(format.substr(0, first));
    pattern.suffix = std::string(format.substr(end));

    int integerPlaces = 0;
    int placesAfterFirstZero = -1;
    bool seenDigitPlace = false;
    for (std::size_t i = first; i < end; ++i) {
        const char c = format[i];
        if (c == '.') {
            // A second point is ignored, and so is any ',' after the point.
            if (pattern.hasPoint) {
                continue;
            }
            pattern.hasPoint = true;
        } else if (pattern.hasPoint) {
            if (IsDigitPlace(c)) {
                ++pattern.fractionPlaces;
                if (c == '0') {
                    // This holds the position of the last '0', so ".0#0#" keeps at least 3
                    // fraction digits although a '#' lies between.
                    pattern.fractionZeros = pattern.fractionPlaces;
                }
            }
        } else if (IsDigitPlace(c)) {
            ++integerPlaces;
            seenDigitPlace = true;
            // Counting starts at the leftmost '0' and goes on over later '#' places, so "0#0" asks
            // for 3 integer digits and "#0" for 1.
            if (c == '0' && placesAfterFirstZero < 0) {
                placesAfterFirstZero = 0;
            }
            if (placesAfterFirstZero >= 0) {
                ++placesAfterFirstZero;
            }
        } else if (c == ',' && seenDigitPlace) {
            pattern.thousands = true;
        }
    }
    pattern.minIntegerDigits = placesAfterFirstZero < 0 ? 0 : placesAfterFirstZero;
    return pattern;
}

// The magnitude rounded to `places` decimals, halves away from zero, as its digits
// without a point: value x 10^places as a decimal integer text, no leading zeros.
// The rounding works on the number's shortest exact-looking decimal form (15
// significant digits), so 2.675 rounds to 2.68 as a person would expect.
std::string RoundedDigits(double magnitude, int places) {
    constexpr int kSignificant = 15;
    char text[48];
    // Scientific form with 14 decimals gives exactly 15 significant digits, as in
    // "2.67500000000000e+00"; the mantissa keeps them without the point.
    const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                       std::chars_format::scientific, kSignificant - 1);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    std::string mantissa(1, scientific[0]);
    mantissa.append(scientific.substr(2, kSignificant - 1));
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over.
    const std::string_view exponentText = scientific.substr(scientific.find('e') + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // For 2.675 with 2 places the exponent is 0, so keep = 3, the digits are "267" and the next
    // mantissa digit '5' rounds them to "268". For 0.0004 keep is -1 and the empty text for zero
    // comes back at once.
    const int keep = exponent + 1 + places;  // digits down to the last place shown
    if (keep < 0) {
        return {};
    }
    std::string digits = mantissa.substr(0, static_cast<std::size_t>(std::min(keep, kSignificant)));
    // Past 15 significant digits the value is padded with zeros and nothing is rounded: 1e20 with
    // 0 places is the 15 mantissa digits and six zeros.
    digits.resize(static_cast<std::size_t>(keep), '0');
    if (keep < kSignificant && mantissa[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        // A carry runs left over nines and prefixes a '1' when it passes the first digit: 9.995
        // with 2 places becomes "1000", that is 10.00.
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t nonZero = digits.find_first_not_of('0');
    // A value that rounds to zero comes back empty, which FormatNumber uses to drop the minus
    // sign.
    return nonZero == std::string::npos ? std::string() : digits.substr(nonZero);
}

// A comma goes before each digit with a multiple of three digits to its right: "1234567" becomes
// "1,234,567".
std::string WithThousands(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string TwoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    const NumberPattern pattern = ParsePattern(format);
    if (!std::isfinite(value)) {
        value = 0;
    }
    std::string digits = RoundedDigits(std::fabs(value), pattern.fractionPlaces);
    // The sign shows only when some digit survives rounding: -0.004 with "#0.00" gives "0.00", not
    // "-0.00".
    const bool negative = value < 0 && !digits.empty();

    const std::size_t places = static_cast<std::size_t>(pattern.fractionPlaces);
    // Padding to the fraction places keeps the split below in range: 0.05 with "#0.00" rounds to
    // "5", becomes "05", then integer "" padded to "0" and fraction "05".
    if (digits.size() < places) {
        digits.insert(0, places - digits.size(), '0');
    }
    std::string integer = digits.substr(0, digits.size() - places);
    std::string fraction = digits.substr(digits.size() - places);
    const std::size_t minDigits = static_cast<std::size_t>(pattern.minIntegerDigits);
    if (integer.size() < minDigits) {
        integer.insert(0, minDigits - integer.size(), '0');
    }
    if (pattern.thousands) {
        integer = WithThousands(integer);
    }
    const std::size_t fractionZeros = static_cast<std::size_t>(pattern.fractionZeros);
    // Trailing zeros go only past the places the format forces: 1.50 with "#.##" shows "1.5", and
    // 2 shows "2." since the point stays whenever the format has one.
    while (fraction.size() > fractionZeros && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string result = negative ? "-" : "";
    result += pattern.prefix;
    result += integer;
    if (pattern.hasPoint) {
        result += '.';
        result += fraction;
    }
    result += pattern.suffix;
    return result;
}

std::string FormatNumberText(std::string_view text, std::string_view format) {
    // IsNumber is checked first, so "12abc", which DecimalValue would read as 12, stays as text.
    return IsNumber(text) ? FormatNumber(DecimalValue(text), format) : std::string(text);
}

std::string FormatDate(const Date& date, std::string_view format) {
    // A month outside 1 to 12 takes January's name for "mmm" and "mmmm", while "m" and "mm" still
    // show the number as given.
    const int monthIndex = date.month >= 1 && date.month <= 12 ? date.month - 1 : 0;
    const std::string monthName = kMonthNames[static_cast<std::size_t>(monthIndex)];
    std::string result;
    std::size_t i = 0;
    while (i < format.size()) {
        // Runs are counted on the letter as UpperLetter gives it; "mmmmm" is a run of 5 and shows
        // the full month name, and a lone "y" still gives two digits.
        const char letter = UpperLetter(format[i]);
        std::size_t run = 1;
        while (i + run < format.size() && UpperLetter(format[i + run]) == letter) {
            ++run;
        }
        if (letter == 'M') {
            result += run == 1   ? std::to_string(date.month)
                      : run == 2 ? TwoDigits(date.month)
                      : run == 3 ? monthName.substr(0, 3)
                                 : monthName;
        } else if (letter == 'D') {
            result += run == 1 ? std::to_string(date.day) : TwoDigits(date.day);
        } else if (letter == 'Y') {
            result += run <= 2 ? TwoDigits(date.year % 100) : std::to_string(date.year);
        } else {
            result.append(format.substr(i, run));
        }
        i += run;
    }
    return result;
}

double DecimalValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    const bool negative = i > start && text[start] == '-';
    std::string integer;
    std::string fraction;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            (point ? fraction : integer) += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Read without the C library's locale, which may use a decimal comma.
    const std::string number = "0" + integer + "." + fraction + "0";
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

bool IsNumber(std::string_view text) {
    // A lone sign or point has no digit and is false, while "-.5" and "7." are true; a blank
    // inside the text makes it false.
    const std::string trimmed = TrimBlanks(text);
    std::size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+')) {
        ++i;
    }
    bool digit = false;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::string CardsLeftText(int cards) {
    // Only exactly 1 takes the singular, so 0 gives "0 cards left".
    return std::to_string(cards) + (cards == 1 ? " card left" : " cards left");
}

}  // namespace vantrell
