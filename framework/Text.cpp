/*
 * Small byte-level text helpers: ASCII case folding, trimming of blanks, a lenient number reader
 * that clamps to the 64-bit range, a saturating add and a count of UTF-8 characters.
 */
#include "Text.h"

#include <limits>

namespace vantrell {

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = UpperLetter(c);
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return UpperCase(a) == UpperCase(b);
}

std::string TrimBlanks(std::string_view text) {
    // Only the space is trimmed; tabs and other whitespace stay.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

long long NumericValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude is gathered up to the largest one the sign allows, and stays there.
    using Limits = std::numeric_limits<long long>;
    const unsigned long long limit = negative ? static_cast<unsigned long long>(Limits::max()) + 1
                                              : static_cast<unsigned long long>(Limits::max());
    unsigned long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<unsigned long long>(text[i] - '0');
        // Clamps once the next digit would pass limit. With the positive limit 9223372036854775807
        // and magnitude 922337203685477580, the digit 8 exceeds (limit - 8) / 10 =
        // 922337203685477579, so magnitude becomes limit and stays there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!negative) {
        return static_cast<long long>(magnitude);
    }
    // The negative limit is one past the largest long long, so it cannot be negated and maps
    // straight to min.
    return magnitude == limit ? Limits::min() : -static_cast<long long>(magnitude);
}

long long AddSaturating(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Overflow needs both operands to have the same sign, so b's sign tells which end was
        // passed.
        return b > 0 ? std::numeric_limits<long long>::max()
                     : std::numeric_limits<long long>::min();
    }
    return sum;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes, of the form 10xxxxxx, are not counted, so "é" (two bytes) counts as
        // 1.
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace vantrell
