/*
 * Checks the Lanwick rules text in two forms: the structured HelpText from LanwickHelp, whose
 * sections must come in a fixed order, and the flat lines that HelpLines and LanwickHelpLines
 * render from it. The layout test walks every line after the title and sorts it by its count of
 * leading spaces. A change of indentation, heading form or line width in the renderer therefore
 * fails here even when the wording is unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LanwickHelp.h"

namespace vantrell {
namespace {

TEST(LanwickHelp, SectionsInOrderAndTheFee) {
    const HelpText help = LanwickHelp("$5");
    std::vector<std::string> headings;
    for (const HelpText::Section& section : help.sections) {
        headings.push_back(section.heading);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Overview", "Card Movement Rules", "End of Game",
                                                  "Undo feature", "Fee"}));

    const std::vector<std::string> lines = HelpLines(help);
    // The rendered text opens with two blank lines, and the title sits at index 2.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_NE(lines[2].find("Lanwick"), std::string::npos);
    for (const char* heading :
         {" Overview:", " Card Movement Rules:", " End of Game:", " Undo feature:", " Fee:"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end()) << heading;
    }
    // The fee argument is spliced into this sentence as given. The double space before
    // "appreciated" is part of the expected text.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   If you find this program fun, a $5 contribution would be sincerely  "
                        "appreciated."),
              lines.end());
    EXPECT_EQ(lines.back(), "   distribution. - Sincere thanks. Dorvik");
}

// Counts leading spaces as the index of the first non-space character. An empty line would give
// npos, so the loop below skips empty lines before calling it.
std::size_t Blanks(const std::string& line) {
    return line.find_first_not_of(' ');
}

TEST(LanwickHelp, FollowsTheRulesTextLayout) {
    const std::vector<std::string> lines = LanwickHelpLines("$5");
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Rules for Lanwick Solitaire");

    std::vector<std::string> headings;
    std::vector<std::string> items;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_LE(line.size(), 100u) << line;
        if (line.empty()) {
            continue;
        }
        // Indent 1 marks a heading such as " Fee:". A heading must end in a colon, have a blank
        // line on each side, and be followed two lines on by body text at indent 3.
        if (Blanks(line) == 1) {
            EXPECT_EQ(line.back(), ':') << line;
            EXPECT_EQ(lines[i - 1], "") << line;
            // Stops the test before lines[i + 2] could be read past the end of the vector.
            ASSERT_LT(i + 2, lines.size());
            EXPECT_EQ(lines[i + 1], "") << line;
            EXPECT_EQ(Blanks(lines[i + 2]), 3u) << line;
            headings.push_back(line);
        } else if (Blanks(line) == 5) {
            // Indent 5 marks a numbered item. The three characters kept are its marker, such as
            // "1. ", so the items must be numbered 1 to 3 in order.
            items.push_back(line.substr(5, 3));
        } else {
            // Any other line is body text at indent 3 or a wrapped item line at indent 8, and it
            // may not end in a space.
            EXPECT_TRUE(Blanks(line) == 3 || Blanks(line) == 8) << line;
            EXPECT_FALSE(line.back() == ' ') << line;
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{" Overview:", " Card Movement Rules:",
                                                  " End of Game:", " Undo feature:", " Fee:"}));
    EXPECT_EQ(items, (std::vector<std::string>{"1. ", "2. ", "3. "}));
}

TEST(LanwickHelp, EndsWithTheFeeLines) {
    // A different fee shows that the amount is a parameter: the last six lines must be exactly the
    // Fee section, with $7 in place.
    const std::vector<std::string> lines = LanwickHelpLines("$7");
    ASSERT_GE(lines.size(), 6u);
    const std::vector<std::string> fee(lines.end() - 6, lines.end());
    EXPECT_EQ(fee,
              (std::vector<std::string>{
                  " Fee:", "",
                  "   If you find this program fun, a $7 contribution would be sincerely  "
                  "appreciated.",
                  "   Please send to the address shown on the ABOUT screen.  This program may also "
                  "be distributed as",
                  "   long as it is left intact and no charge is made other than a nominal amount "
                  "for the cost of",
                  "   distribution. - Sincere thanks. Dorvik"}));
}

}  // namespace
}  // namespace vantrell
