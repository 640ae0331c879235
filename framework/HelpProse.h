#pragma once

#include <string>
#include <vector>

#include "HelpText.h"

namespace vantrell {

// A paragraph of a game's rules; a numbered one is a list item ("1. ...").
struct HelpParagraph {
    const char* text;
    bool numbered = false;
};

// The widest line of a rules text, its indent included, that the rules window shows whole.
constexpr std::size_t kHelpLineWidth = 96;

// A section of rules written as paragraphs rather than lines.
struct HelpProse {
    const char* heading;
    std::vector<HelpParagraph> paragraphs;
};

// The rules window's text from paragraphs: each paragraph broken into lines that fit the
// window with their indent (a list item's later lines line up with its text), then the
// fee section asking for contribution.
HelpText ProseHelp(const std::string& title, const std::vector<HelpProse>& sections,
                   const std::string& contribution);

}  // namespace vantrell
