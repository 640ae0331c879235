#pragma once

#include "GameConstants.h"

namespace vantrell {

// Topsuit's constants for the profile: names, version, files, settings and sounds.
const GameConstants& TopsuitConstants();

}  // namespace vantrell
