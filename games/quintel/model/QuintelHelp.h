#pragma once

#include <string>
#include <vector>

namespace vantrell {

// The lines of Quintel's rules window, with the contribution asked for ("$5").
std::vector<std::string> QuintelHelpLines(const std::string& contribution);

}  // namespace vantrell
