/*
 * Turns a game's rules into the lines that the rules window shows, joins those lines for the text
 * box, and supplies the fee section that closes every game's rules.
 */
#include "HelpText.h"

#include <cctype>

#include "Text.h"

namespace vantrell {

namespace {

// A list item is one or more digits, then "." or ")", then a blank: "12) Deal" and "3. Play"
// qualify, but "3.Play" and ". x" do not.
bool IsListItem(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        ++i;
    }
    return i > 0 && i + 1 < line.size() && (line[i] == '.' || line[i] == ')') && line[i + 1] == ' ';
}

}  // namespace

std::vector<std::string> HelpLines(const HelpText& text) {
    // Two empty lines come before the title.
    std::vector<std::string> lines = {"", "", text.title};
    for (const HelpText::Section& section : text.sections) {
        lines.emplace_back();
        // The heading "Overview" becomes " Overview:".
        lines.push_back(" " + section.heading + ":");
        lines.emplace_back();
        for (const std::string& line : section.body) {
            // Empty body lines stay empty rather than gaining an indent.
            if (line.empty()) {
                lines.emplace_back();
            } else {
                lines.push_back((IsListItem(line) ? "     " : "   ") + line);
            }
        }
    }
    return lines;
}

std::string JoinedHelpLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // CR LF goes only between lines, with none after the last, so no lines give an empty
            // string.
            joined += kCrLf;
        }
        joined += lines[i];
    }
    return joined;
}

HelpText::Section FeeSection(const std::string& contribution) {
    // Only the first line carries the contribution (e.g. "$5"); the remaining lines are fixed
    // text.
    return {"Fee",
            {"If you find this program fun, a " + contribution +
                 " contribution would be sincerely  appreciated.",
             "Please send to the address shown on the ABOUT screen.  This program may also be "
             "distributed as",
             "long as it is left intact and no charge is made other than a nominal amount for the "
             "cost of",
             "distribution. - Sincere thanks. Dorvik"}};
}

}  // namespace vantrell
