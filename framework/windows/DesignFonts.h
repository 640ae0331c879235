#pragma once

#include <QString>
#include <string>

namespace vantrell {

// The installed family that shows a family named by the design: the family itself when
// the system has it; otherwise a free face with the same widths ("Liberation Sans" for
// "MS Sans Serif" or "Arial", "Liberation Serif" for "Times New Roman", "Liberation Mono"
// for "Courier New"), so texts fit their controls as laid out; otherwise the system's own
// face of that kind. Asks the font database each time: callers that draw often keep the
// answers.
QString DesignFamily(const std::string& family);

}  // namespace vantrell
