/*
 * Checks NumericValue, which reads a leading integer from text and clamps it to the range of long
 * long, and AddSaturating, which adds two long long values and holds at the ends of the range
 * instead of wrapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Text.h"

namespace vantrell {
namespace {

constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

// Blanks and tabs before an optional sign are skipped, and reading stops at the first non-digit;
// text with no digits reads 0, and a run of digits past the range clamps to the end that matches
// its sign.
TEST(NumericValue, ReadsDigitsAfterBlanksAndASignAndStopsAtTheLimits) {
    const struct {
        const char* text;
        long long value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42x7", 42},
        {"\t-17", -17},
        {"+5", 5},
        {"9223372036854775806", kMax - 1},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"123456789012345678901234567890", kMax},
        {"-9223372036854775807", kMin + 1},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999", kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(AddSaturating, HoldsAtTheEndsOfTheRange) {
    EXPECT_EQ(AddSaturating(2, 3), 5);
    EXPECT_EQ(AddSaturating(kMax, 1), kMax);
    EXPECT_EQ(AddSaturating(kMax - 1, 1), kMax);
    EXPECT_EQ(AddSaturating(kMin, -7), kMin);
    // Values at opposite ends sum to -1 without overflow, so nothing is clamped.
    EXPECT_EQ(AddSaturating(kMax, kMin), -1);
}

}  // namespace
}  // namespace vantrell
