#pragma once

#include <string_view>

#include "GameConstants.h"

namespace vantrell {

// The constants of the game of that name (exact); throws std::out_of_range for another.
const GameConstants& GameConstantsFor(std::string_view gameName);

}  // namespace vantrell
