#pragma once

#include <optional>

#include "Table.h"

namespace vantrell {

// The back colour a colour scheme gives the scheme's buttons and the framework's windows:
// the system's button face for '1', light grey for '2'; none for any other scheme, which
// leaves their colours as they are.
std::optional<Rgb> SchemeColor(char scheme);

}  // namespace vantrell
