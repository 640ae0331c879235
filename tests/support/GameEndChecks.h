#pragma once

#include <string>

#include "FakeServices.h"
#include "GameShell.h"

namespace vantrell {

// What the common game-over flow shows after a patience game won by a first game's
// player: the end labels, nothing left to drag, the game-over and winner sounds and the
// one winner's box titled with the game's name.
void ExpectFirstGameWonShown(const GameShell& game, const FakeServices& services);

}  // namespace vantrell
