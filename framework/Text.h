#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// Upper case of the ASCII letters; other bytes (UTF-8 included) stay as they are. The
// C library's case mapping is not used: it follows the locale, which Qt sets.
std::string UpperCase(std::string_view text);
constexpr char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Blanks (spaces) removed at both ends.
std::string TrimBlanks(std::string_view text);
// "Numeric value" of a text: leading blanks skipped, an optional sign, digits up to the
// first other character; empty or no digits is 0. A value beyond the 64-bit range reads
// as the nearest end of it.
long long NumericValue(std::string_view text);
// a + b, held at the nearest end of the 64-bit range instead of overflowing.
long long AddSaturating(long long a, long long b);
// Number of characters of a UTF-8 text (not bytes).
std::size_t CharacterCount(std::string_view utf8);

constexpr std::string_view kCrLf = "\r\n";

}  // namespace vantrell
