/*
 * Checks the text lines QuintelHelpLines builds for a $5 fee. It covers the title and heading
 * layout, the width and indentation of every line, and whether the scoring lines agree with the
 * scoring table in order and in wording, including the wrapped notes and the fee request.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "QuintelHelp.h"
#include "QuintelScoring.h"

namespace vantrell {
namespace {

// Returns lines.size() for a missing line, so "less than size" means the line was found.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(QuintelHelp, TheSectionsComeInOrderEachLineIndented) {
    const std::vector<std::string> lines = QuintelHelpLines("$5");
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].find_first_not_of(' '), lines[1].find("Rules to Quintel"));
    EXPECT_GT(lines[1].find("Rules to Quintel"), 20U) << "the title is centred";
    EXPECT_EQ(lines[2], "");
    std::size_t previous = 0;
    for (const char* heading : {"  OBJECT OF GAME:", "  PLAY:", "  SCORING:", "  MECHANICS:",
                                "  TOP SCORES LIST:", "  TWO PLAYER GAME:", "  FEE:"}) {
        const std::size_t at = IndexOf(lines, heading);
        ASSERT_LT(at, lines.size()) << heading;
        EXPECT_GT(at, previous) << heading;
        previous = at;
    }
    EXPECT_LT(IndexOf(lines,
                      "  WINNING:  If you score 120 points or greater you may consider "
                      "yourself a winner."),
              lines.size());
    // Every line fits in 96 characters, is empty or begins with two blanks, and holds no tab.
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 96U) << line;
        EXPECT_TRUE(line.empty() || line.starts_with("  ")) << line;
        EXPECT_EQ(line.find('\t'), std::string::npos);
    }
}

TEST(QuintelHelp, TheScoringLinesGiveEveryHandItsPoints) {
    const std::vector<std::string> lines = QuintelHelpLines("$5");
    const auto& table = quintel::ScoringTable();
    std::size_t found = 0;
    for (const std::string& line : lines) {
        // Scoring lines are those indented eight blanks that hold " points  -  ". The nth such
        // line must carry the nth table entry's points, name and note.
        if (!line.starts_with("        ") || line.find(" points  -  ") == std::string::npos) {
            continue;
        }
        const quintel::ScoringLine& hand = table[found];
        EXPECT_NE(line.find(" " + std::to_string(hand.points) + " points  -  " + hand.name),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find(hand.note), std::string::npos) << line;
        ++found;
    }
    EXPECT_EQ(found, table.size());
    // The text as one flow of words, as the wrapped lines read.
    const std::string joined = [&lines] {
        std::string all;
        for (const std::string& line : lines) {
            // std::min guards a line of only blanks, where find_first_not_of gives npos; such a
            // line adds just a separator blank.
            all += line.substr(std::min(line.find_first_not_of(' '), line.size())) + " ";
        }
        return all;
    }();
    for (const char* note :
         {"(A,K,Q,J,10,  same suit)", "(card sequence, same suit)", "(3 of a kind + 2 of a kind)",
          "(all same suit, any sequence)", "(card sequence, any suits)",
          "according to the American system as follows:",
          "After all, anybody can get a high score if they know what cards are coming.",
          "$5 contribution"}) {
        EXPECT_NE(joined.find(note), std::string::npos) << note;
    }
    // The fee request reads as in the About window, its double blanks kept.
    const auto fee = std::find(lines.begin(), lines.end(), "  FEE:");
    // FEE must have at least two lines after it before those lines are read.
    ASSERT_GE(std::distance(fee, lines.end()), 3);
    EXPECT_EQ(*(fee + 1),
              "  If you find Quintel useful , a $5 contribution would be sincerely appreciated.");
    EXPECT_EQ(*(fee + 2), "  Thank you.  -  Dorvik");
}

}  // namespace
}  // namespace vantrell
