#pragma once

#include <string>
#include <vector>

namespace vantrell {

// Breaks text at blanks into lines of at most width characters (a longer word stands on a
// line of its own) and appends them to lines; every line after the first starts with rest.
void AddWrapped(std::vector<std::string>& lines, const std::string& text, const std::string& rest,
                std::size_t width);

}  // namespace vantrell
