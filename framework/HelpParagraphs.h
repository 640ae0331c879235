#pragma once

#include <string>
#include <vector>

#include "HelpText.h"

namespace vantrell {

// One paragraph of a game's rules prose; a numbered one starts with its number ("1. ").
struct HelpParagraph {
    const char* text;
    bool numbered = false;
};

// The widest body line of the rules, its indent included.
constexpr std::size_t kHelpLineWidth = 96;

// One section of rules prose under its heading (e.g. "Overview").
struct HelpProse {
    const char* heading;
    std::vector<HelpParagraph> paragraphs;
};

// The rules text: the title, each section with its paragraphs broken into lines that fit
// kHelpLineWidth once indented (the later lines of a numbered item line up with the item's
// text), and the Fee section asking for the contribution.
HelpText WrappedHelp(const std::string& title, const std::vector<HelpProse>& sections,
                     const std::string& contribution);

}  // namespace vantrell
