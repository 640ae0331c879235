#include "TextPrinter.h"

namespace vantrell {

void PrintLines(const std::vector<std::string>&, int) {}

}  // namespace vantrell
