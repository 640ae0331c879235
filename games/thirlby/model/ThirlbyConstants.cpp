/*
 * Builds Thirlby's constants once, on the first call, from the standard set, adding that it reads
 * a rules variant and the two cards of its icon; every call returns that same object.
 */
#include "ThirlbyConstants.h"

#include "Card.h"

namespace vantrell {

const GameConstants& ThirlbyConstants() {
    static const GameConstants constants = [] {
        GameConstants game =
            StandardConstants("Thirlby", "v1.1", "TB11F", "Thirlby Solitaire (c) 1997-2026",
                              "SACL11NXMCNE0000", "1SD01H00");
        game.ReadsRulesVariant = true;
        game.Icon = {{{23, 33, 34, -10, kClub, "6"}, {41, 33, 34, 10, kHeart, "7"}}};
        return game;
    }();
    return constants;
}

}  // namespace vantrell
