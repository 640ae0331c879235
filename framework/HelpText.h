#pragma once

#include <string>
#include <vector>

namespace vantrell {

// A game's rules as the rules window shows and prints them.
struct HelpText {
    struct Section {
        std::string heading;  // e.g. "Overview" (the ":" and the leading blank are added)
        // Body lines without their indent; a line starting with a digit and ". " or ") " is
        // a numbered list item. An empty text is an empty line.
        std::vector<std::string> body;
    };
    std::string title;  // the title line exactly as shown, leading blanks included
    std::vector<Section> sections;
};

// The lines of the text: two empty lines, the title, then each section as its heading
// (" " + heading + ":"), an empty line and its body lines indented by three blanks
// (numbered list items by five), sections separated by an empty line.
std::vector<std::string> HelpLines(const HelpText& text);

// The lines joined by CR LF, as the text box holds them.
std::string JoinedHelpLines(const std::vector<std::string>& lines);

// The "Fee" section every game ends with, asking for the contribution (e.g. "$5").
HelpText::Section FeeSection(const std::string& contribution);

}  // namespace vantrell
