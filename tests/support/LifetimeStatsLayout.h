#pragma once

#include "StatsLayout.h"

namespace vantrell {

// A statistics window of two columns of labelled figures over a record of nineteen
// numbers, laid out as Blackjack's "Lifetime Statistics" window: the player's name at
// the top, its own background, and a clear button that only zeroes the record in memory.
StatsLayout LifetimeStatsLayout();

}  // namespace vantrell
