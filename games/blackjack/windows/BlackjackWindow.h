#pragma once

#include <memory>

#include "GameWindow.h"

namespace vantrell {

// Blackjack's main window: the common window over the Blackjack game, with its own
// dialogs, its help viewer and its "Lifetime Statistics" window.
std::unique_ptr<GameWindow> MakeBlackjackWindow(Framework& framework);

}  // namespace vantrell
