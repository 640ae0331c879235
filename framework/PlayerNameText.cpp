/*
 * Text helpers for player names held as UTF-8. A storability check rejects names that contain
 * control or line-separator characters or are wholly bracketed. A truncation counts characters by
 * their lead bytes. A capitaliser decodes the first character, looks it up in a table of
 * lower-case code point ranges and re-encodes it shifted to its capital.
 */
#include "PlayerNameText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vantrell {
namespace {

// Length of the sequence a lead byte starts. A continuation byte (0x80 to 0xBF) or an ASCII byte
// counts as 1; for example, 0xC3 gives 2.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// Lower-case ranges of code points and the distance to their capitals. In a range of
// alternating pairs only every second code, counted from first, is a small letter.
struct CaseRange {
    std::uint32_t first;
    std::uint32_t last;
    // Subtracted from a small letter's code to give its capital.
    std::uint32_t toCapital;
    bool alternating = false;
};

// Searched in order; the first range holding the code, with the code at a small-letter position,
// decides the capital.
constexpr std::array<CaseRange, 11> kCaseRanges = {{
    {0x61, 0x7A, 0x20},         // a-z
    {0xE0, 0xF6, 0x20},         // à-ö
    {0xF8, 0xFE, 0x20},         // ø-þ
    {0x101, 0x12F, 0x1, true},  // ā-į
    {0x133, 0x137, 0x1, true},  // ĳ-ķ (dotless ı is the small letter of I)
    {0x13A, 0x148, 0x1, true},  // ĺ-ň
    {0x14B, 0x177, 0x1, true},  // ŋ-ŷ
    {0x17A, 0x17E, 0x1, true},  // ź-ž
    {0x3B1, 0x3C9, 0x20},       // Greek α-ω (final sigma has no capital of its own)
    {0x430, 0x44F, 0x20},       // Cyrillic а-я
    {0x450, 0x45F, 0x50},       // Cyrillic ѐ-џ
}};

// Writes one, two or three bytes. For example, 0x100 gives 0xC4 (0xC0 | 4) then 0x80 (0x80 | 0).
std::string EncodeUtf8(std::uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

bool IsStorablePlayerName(std::string_view name) {
    // A name that is wholly in brackets would read as a section header in the statistics file.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Past the end this gives 0, so a sequence cut off at the end of the name matches none of
        // the tests below.
        const auto next = [&](std::size_t k) {
            return i + k < name.size() ? static_cast<unsigned char>(name[i + k]) : 0;
        };
        const bool c0 = byte < 0x20 || byte == 0x7F;
        // UTF-8 for the C1 control characters U+0080 to U+009F.
        const bool c1 = byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F;
        // UTF-8 for U+2028 and U+2029, the line and paragraph separators.
        const bool separator =
            byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9);
        if (c0 || c1 || separator) {
            return false;
        }
    }
    return true;
}

std::string FirstCharacters(std::string_view utf8, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Only bytes that start a character are counted. For example, "Zoë" with limit 2 reaches
        // its third lead byte with count 2 and returns "Zo"; limit 0 returns an empty string for
        // any non-empty text.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (count == limit) {
                return std::string(utf8.substr(0, i));
            }
            ++count;
        }
    }
    return std::string(utf8);
}

std::string WithCapitalFirstLetter(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // Capped at the text's size, so a lead byte at the very end does not read past it.
    const std::size_t length = std::min(SequenceLength(lead), utf8.size());
    // Four-byte characters are never case-mapped and come back unchanged.
    if (length > 3) {
        return std::string(utf8);
    }
    // Keeps the lead byte's payload bits: 0x1F for two-byte sequences and 0x0F for three-byte
    // ones.
    std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    }
    for (const CaseRange& range : kCaseRanges) {
        // In an alternating range only even offsets are small. For example, 0x101 (offset 0)
        // becomes 0x100, while 0x102 (offset 1) fails the test and ends up unchanged. The unsigned
        // difference may wrap when code < first, but the range test then fails anyway.
        const bool small = !range.alternating || (code - range.first) % 2 == 0;
        if (code >= range.first && code <= range.last && small) {
            return EncodeUtf8(code - range.toCapital) + std::string(utf8.substr(length));
        }
    }
    // Capitals, digits and letters outside the table keep their text.
    return std::string(utf8);
}

}  // namespace vantrell
