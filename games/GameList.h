#pragma once

#include <string_view>
#include <vector>

#include "GameConstants.h"

namespace vantrell {

// The constants of every game in this build, made from the game folders by the build.
const std::vector<const GameConstants*>& AllGameConstants();
// The constants of the game of that name (exact), or null for another.
const GameConstants* FindGameConstants(std::string_view gameName);

}  // namespace vantrell
