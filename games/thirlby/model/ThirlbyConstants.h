#pragma once

#include "GameConstants.h"

namespace vantrell {

// Thirlby's constants for the profile: names, version, files, settings and sounds.
const GameConstants& ThirlbyConstants();

}  // namespace vantrell
