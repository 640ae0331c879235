#pragma once

#include "GameConstants.h"

namespace vantrell {

// Quintel's constants for the profile: names, version, files, settings and sounds.
const GameConstants& QuintelConstants();

}  // namespace vantrell
