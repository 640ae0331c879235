#pragma once

#include <memory>

#include "GameWindow.h"

namespace vantrell {

// Thirlby's main window: the common window over the Thirlby game, with its rules window
// opening at its normal size rather than maximised.
std::unique_ptr<GameWindow> MakeThirlbyWindow(Framework& framework);

}  // namespace vantrell
