#include "ThirlbyConstants.h"

namespace vantrell {

const GameConstants& ThirlbyConstants() {
    static const GameConstants constants = [] {
        GameConstants game =
            StandardConstants("Thirlby", "v1.1", "TB11F", "Thirlby Solitaire (c) 1997-2026",
                              "SACL11NXMCNE0000", "1SD01H00");
        game.ReadsRulesVariant = true;
        return game;
    }();
    return constants;
}

}  // namespace vantrell
