#pragma once

#include <string>
#include <vector>

namespace vantrell {

// Asks the user for a printer (a PDF file serves when there is none) and prints the
// lines unchanged at that point size in black.
void PrintLines(const std::vector<std::string>& lines, int pointSize);

}  // namespace vantrell
