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
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_NE(lines[2].find("Lanwick"), std::string::npos);
    for (const char* heading :
         {" Overview:", " Card Movement Rules:", " End of Game:", " Undo feature:", " Fee:"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end()) << heading;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   If you find this program fun, a $5 contribution would be sincerely  "
                        "appreciated."),
              lines.end());
    EXPECT_EQ(lines.back(), "   distribution. - Sincere thanks. Dorvik");
}

}  // namespace
}  // namespace vantrell
