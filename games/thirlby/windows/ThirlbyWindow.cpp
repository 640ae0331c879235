/*
 * Builds Thirlby's window: the common window over a new ThirlbyGame, with its help window not
 * maximised.
 */
#include "ThirlbyWindow.h"

#include "ThirlbyGame.h"

namespace vantrell {

std::unique_ptr<GameWindow> MakeThirlbyWindow(Framework& framework) {
    GameWindowOptions options;
    options.helpMaximised = false;
    return std::make_unique<GameWindow>(framework, std::make_unique<ThirlbyGame>(framework),
                                        options);
}

}  // namespace vantrell
