#pragma once

#include <string>
#include <vector>

#include "HelpText.h"

namespace vantrell {

// Topsuit's rules for the help window; contribution is the amount the fee section asks
// for (the profile's Contribution).
HelpText TopsuitHelp(const std::string& contribution);
// The same text laid out as the help window shows it, one entry per line.
std::vector<std::string> TopsuitHelpLines(const std::string& contribution);

}  // namespace vantrell
