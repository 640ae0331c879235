#pragma once

#include <string>
#include <vector>

namespace vantrell {

// The rules text of the help window, one entry per line; contribution is the amount the
// fee section asks for (the profile's Contribution).
std::vector<std::string> LanwickHelpLines(const std::string& contribution);

}  // namespace vantrell
