#pragma once

#include "GameConstants.h"

namespace vantrell {

// Blackjack's constants for the profile: names, version, files, settings and sounds.
const GameConstants& BlackjackConstants();

}  // namespace vantrell
