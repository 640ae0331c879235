#include "WordWrap.h"

#include <sstream>

namespace vantrell {

void AddWrapped(std::vector<std::string>& lines, const std::string& text, const std::string& rest,
                std::size_t width) {
    std::istringstream words(text);
    std::string word;
    std::string line;
    bool empty = true;
    while (words >> word) {
        // The length test counts rest too, but the first word after a break is placed whatever its
        // length: "a bb ccc" at width 4 with rest "  " gives "a bb" and "  ccc".
        if (!empty && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line = rest;
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    // Empty or blank text still adds one line, an empty one.
    lines.push_back(line);
}

}  // namespace vantrell
