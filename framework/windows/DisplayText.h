#pragma once

#include <QString>
#include <string>

#include "Table.h"

namespace vantrell {

// A text as lines: CR LF, a lone CR and a lone LF each become one line break.
QString DisplayText(const std::string& text);

// A control's horizontal text alignment as Qt's.
Qt::Alignment HorizontalAlignment(Align align);

}  // namespace vantrell
