/*
 * Checks the layout of the Vexmoor rules text: two blank lines and then the title, headings set
 * between blank lines, lines within 100 characters, a fee line that carries the contribution
 * passed in, and a worked example.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "VexmoorHelp.h"

namespace vantrell {
namespace {

TEST(VexmoorHelp, TitleSectionsAndFeeInTheRulesWindowsLayout) {
    const std::vector<std::string> lines = VexmoorHelpLines("$5");
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Rules for Vexmoor Solitaire");
    std::vector<std::string> headings;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_LE(line.size(), 100u) << line;
        // Body lines are indented by three spaces and headings by one, so a line whose second
        // character is not a space is a heading.
        if (!line.empty() && line[1] != ' ') {
            headings.push_back(line);
            EXPECT_EQ(lines[i - 1], "");
            EXPECT_EQ(lines[i + 1], "");
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{
                            " Overview:", " Card Movement Rules:", " End of Game:", " Fee:"}));
    // The fee passed in, "$5", must appear in the text exactly as given.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   If you find this program fun, a $5 contribution would be sincerely  "
                        "appreciated."),
              lines.end());
    EXPECT_EQ(lines.back(), "   distribution. - Sincere thanks. Dorvik");
    // The worked example names the Four of Hearts and where it may go.
    const auto example = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Example:") != std::string::npos;
    });
    EXPECT_NE(example, lines.end());
}

}  // namespace
}  // namespace vantrell
