#include "HelpParagraphs.h"

#include <sstream>

namespace vantrell {
namespace {

constexpr std::size_t kBodyIndent = 3;
constexpr std::size_t kItemIndent = 5;
// Added to an item's later lines so that they line up with the text after "1. ".
const std::string kItemContinuation(5, ' ');

// Breaks the text into lines of at most `width` characters, every line after the first
// starting with rest.
void AddWrapped(std::vector<std::string>& lines, const std::string& text, const std::string& rest,
                std::size_t width) {
    std::istringstream words(text);
    std::string word;
    std::string line;
    bool empty = true;
    while (words >> word) {
        if (!empty && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line = rest;
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    lines.push_back(line);
}

}  // namespace

HelpText WrappedHelp(const std::string& title, const std::vector<HelpProse>& sections,
                     const std::string& contribution) {
    HelpText text;
    text.title = title;
    for (const HelpProse& prose : sections) {
        HelpText::Section& section = text.sections.emplace_back();
        section.heading = prose.heading;
        for (const HelpParagraph& paragraph : prose.paragraphs) {
            // HelpLines indents body lines by three blanks and list items by five.
            if (paragraph.numbered) {
                AddWrapped(section.body, paragraph.text, kItemContinuation,
                           kHelpLineWidth - kItemIndent);
            } else {
                AddWrapped(section.body, paragraph.text, "", kHelpLineWidth - kBodyIndent);
            }
        }
    }
    text.sections.push_back(FeeSection(contribution));
    return text;
}

}  // namespace vantrell
