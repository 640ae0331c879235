#pragma once

#include "GameConstants.h"

namespace vantrell {

// Lanwick's constants for the profile: names, version, files, settings and sounds.
const GameConstants& LanwickConstants();

}  // namespace vantrell
