#pragma once

#include "GameConstants.h"

namespace vantrell {

// Vexmoor's constants for the profile: names, version, files, settings and sounds.
const GameConstants& VexmoorConstants();

}  // namespace vantrell
