#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "HelpParagraphs.h"

namespace vantrell {
namespace {

std::string Words(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            all += word + " ";
        }
    }
    return all;
}

TEST(WrappedHelp, BreaksParagraphsToTheLineWidthKeepingEveryWord) {
    std::string prose;
    for (int i = 0; i < 60; ++i) {
        prose += "word" + std::to_string(i) + (i % 7 == 0 ? "-longer-still " : " ");
    }
    const std::string numbered = "1. " + prose;
    const std::vector<HelpProse> sections = {
        {"Overview", {{prose.c_str()}, {numbered.c_str(), true}}}};
    const HelpText text = WrappedHelp(" Rules", sections, "$5");
    ASSERT_EQ(text.sections.size(), 2u);
    EXPECT_EQ(text.sections[1].heading, "Fee");
    EXPECT_EQ(text.title, " Rules");

    const std::vector<std::string> lines = HelpLines(text);
    std::vector<std::string> body;
    // Two empty lines, the title, an empty line, the heading and an empty line come first.
    for (std::size_t i = 6; i < lines.size() && !lines[i].empty(); ++i) {
        EXPECT_LE(lines[i].size(), kHelpLineWidth) << lines[i];
        body.push_back(lines[i]);
    }
    EXPECT_EQ(Words(body), Words({prose, "1. " + prose}));
    // The item starts at five blanks and its later lines line up with its text.
    const auto item = std::find_if(body.begin(), body.end(), [](const std::string& line) {
        return line.starts_with("     1. ");
    });
    ASSERT_NE(item, body.end());
    ASSERT_NE(item + 1, body.end());
    EXPECT_TRUE((item + 1)->starts_with("        w")) << *(item + 1);
    // A full line of the plain paragraph leaves no room for the next word.
    for (auto line = body.begin(); line + 1 < item; ++line) {
        const std::string next = (line + 1)->substr(3);
        EXPECT_GT(line->size() + 1 + next.find(' '), kHelpLineWidth) << *line;
    }
}

}  // namespace
}  // namespace vantrell
