#pragma once

#include "StatsLayout.h"

namespace vantrell {

// Quintel's statistics window: games, wins, best and worst score and the average; no
// winning percentage, and the buttons keep their own colour.
StatsLayout QuintelStatsLayout();

}  // namespace vantrell
