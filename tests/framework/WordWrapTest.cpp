/*
 * Checks AddWrapped, which appends a text to a vector of lines, broken at blanks so each line fits
 * the width, with the indent put before every line after the first.
 */
#include <gtest/gtest.h>

#include "WordWrap.h"

namespace vantrell {
namespace {

TEST(WordWrap, BreaksAtBlanksWithinTheWidthAndIndentsTheFollowingLines) {
    std::vector<std::string> lines = {"before"};
    // Width 9: "one two" is 7, and adding " three" would make 13, so "three" starts a new line as
    // "  three", 7 with its indent; the double blank leaves no trace.
    AddWrapped(lines, "one two  three four five", "  ", 9);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"before", "one two", "  three", "  four", "  five"}));
}

TEST(WordWrap, ALongWordStandsAloneAndAnEmptyTextGivesAnEmptyLine) {
    std::vector<std::string> lines;
    // A word longer than the width gets a line of its own rather than being cut.
    AddWrapped(lines, "a unbreakable b", "", 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "unbreakable", "b"}));
    lines.clear();
    // Text made only of blanks still adds one empty line.
    AddWrapped(lines, "   ", "", 5);
    EXPECT_EQ(lines, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace vantrell
