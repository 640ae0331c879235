/*
 * Tests the help text that ThirlbyHelp builds for a given fee. It checks the section headings and
 * their order, the opening lines, the line width, that the fee appears in its sentence, and that
 * the flattened text names each rule a player needs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ThirlbyHelp.h"

namespace vantrell {
namespace {

TEST(ThirlbyHelp, SectionsInOrderAndTheFee) {
    const HelpText help = ThirlbyHelp("$5");
    std::vector<std::string> headings;
    for (const HelpText::Section& section : help.sections) {
        headings.push_back(section.heading);
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Overview", "Card Movement Rules", "End of Game", "Fee"}));

    const std::vector<std::string> lines = HelpLines(help);
    // The text opens with two blank lines before the title.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Rules for Thirlby Solitaire");
    for (const std::string& line : lines) {
        // No line may be wider than 100 characters.
        EXPECT_LE(line.size(), 100u) << line;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   If you find this program fun, a $5 contribution would be sincerely  "
                        "appreciated."),
              lines.end());
    EXPECT_EQ(lines.back(), "   distribution. - Sincere thanks. Dorvik");
}

// The text says what a player must know: both games, the pairs, the Kings, the extra
// piles, taking back and the score.
TEST(ThirlbyHelp, NamesEveryRule) {
    std::string text;
    for (const std::string& line : ThirlbyHelpLines("$5")) {
        // Leading spaces are stripped and each line ends in one space, so phrases broken across
        // lines still match. find_first_not_of returns npos on an all-space line, and the std::min
        // turns that into an empty substring.
        text += line.substr(std::min(line.find_first_not_of(' '), line.size())) + " ";
    }
    for (const char* phrase :
         {"Standard game", "EZR game", "exactly 13", "King may be discarded alone",
          "two extra piles", "click on the discard pile", "since the latest deal",
          "number of cards remaining in the tableau", "Example:", "stock deals no more cards"}) {
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
}

}  // namespace
}  // namespace vantrell
