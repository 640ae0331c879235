/*
 * Hands tests the Blackjack statistics layout under a game-neutral name.
 */
#include "LifetimeStatsLayout.h"

#include "BlackjackStats.h"

namespace vantrell {

StatsLayout LifetimeStatsLayout() {
    return blackjack::BlackjackStatsLayout();
}

}  // namespace vantrell
