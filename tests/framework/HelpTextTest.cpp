/*
 * Checks the line layout HelpLines builds from a HelpText, the fee paragraph FeeSection produces
 * for a given amount, and the CRLF joining of lines.
 */
#include <gtest/gtest.h>

#include "HelpText.h"

namespace vantrell {
namespace {

// Two empty lines lead, and headings get a leading blank and a colon. Prose is indented three
// blanks, and numbered items ending in a point or a parenthesis five. An empty paragraph becomes
// an empty line, sections are separated by one, and nothing trails.
TEST(HelpLines, LayoutOfTitleSectionsAndListItems) {
    HelpText text;
    text.title = " Rules for Vexmoor Solitaire";
    text.sections = {{"Overview", {"Aces go up.", "", "1. First item", "12) Twelfth"}},
                     {"End of Game", {"When stuck."}}};
    const std::vector<std::string> expected = {
        "",
        "",
        " Rules for Vexmoor Solitaire",
        "",
        " Overview:",
        "",
        "   Aces go up.",
        "",
        "     1. First item",
        "     12) Twelfth",
        "",
        " End of Game:",
        "",
        "   When stuck.",
    };
    EXPECT_EQ(HelpLines(text), expected);
}

TEST(HelpLines, FeeSectionCarriesTheContribution) {
    HelpText text;
    text.sections = {FeeSection("$5")};
    const std::vector<std::string> lines = HelpLines(text);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[4], " Fee:");
    EXPECT_EQ(
        lines[6],
        "   If you find this program fun, a $5 contribution would be sincerely  appreciated.");
    EXPECT_EQ(lines[7],
              "   Please send to the address shown on the ABOUT screen.  This program may also be "
              "distributed as");
    EXPECT_EQ(lines[8],
              "   long as it is left intact and no charge is made other than a nominal amount for "
              "the cost of");
    EXPECT_EQ(lines[9], "   distribution. - Sincere thanks. Dorvik");
}

// CRLF goes only between lines, so a leading empty line gives a leading CRLF and no lines give
// empty text.
TEST(HelpLines, JoinedWithCrLf) {
    EXPECT_EQ(JoinedHelpLines({"", "a", "b"}), "\r\na\r\nb");
    EXPECT_EQ(JoinedHelpLines({}), "");
}

}  // namespace
}  // namespace vantrell
