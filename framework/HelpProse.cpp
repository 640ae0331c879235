#include "HelpProse.h"

#include "WordWrap.h"

namespace vantrell {
namespace {

constexpr std::size_t kBodyIndent = 3;
constexpr std::size_t kItemIndent = 5;
// Added to an item's later lines so that they line up with the text after "1. ".
const std::string kItemContinuation(5, ' ');

}  // namespace

HelpText ProseHelp(const std::string& title, const std::vector<HelpProse>& sections,
                   const std::string& contribution) {
    HelpText text;
    text.title = title;
    for (const HelpProse& section : sections) {
        HelpText::Section& lines = text.sections.emplace_back();
        lines.heading = section.heading;
        for (const HelpParagraph& paragraph : section.paragraphs) {
            // HelpLines indents body lines by three blanks and list items by five.
            if (paragraph.numbered) {
                AddWrapped(lines.body, paragraph.text, kItemContinuation,
                           kHelpLineWidth - kItemIndent);
            } else {
                AddWrapped(lines.body, paragraph.text, "", kHelpLineWidth - kBodyIndent);
            }
        }
    }
    text.sections.push_back(FeeSection(contribution));
    return text;
}

}  // namespace vantrell
