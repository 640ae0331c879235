#pragma once

#include <string>
#include <vector>

#include "HelpText.h"

namespace vantrell {

// The rules of Vexmoor for the rules window, with the contribution asked for (e.g. "$5").
HelpText VexmoorHelp(const std::string& contribution);
std::vector<std::string> VexmoorHelpLines(const std::string& contribution);

}  // namespace vantrell
