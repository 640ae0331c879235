/*
 * Builds Vexmoor's profile constants once, on first call, from the standard set plus an icon of
 * four aces, one of each suit; the returned reference stays valid for the program's life.
 */
#include "VexmoorConstants.h"

#include "Card.h"

namespace vantrell {

const GameConstants& VexmoorConstants() {
    static const GameConstants constants =
        WithIcon(StandardConstants("Vexmoor", "v1.1", "VX11A", "Vexmoor Solitaire (c) 1998-2026",
                                   "SACL11NXMCWE0000", "1SD01P0"),
                 {{{20, 17, 26, 0, kSpade, "A"},
                   {44, 17, 26, 0, kHeart, "A"},
                   {20, 47, 26, 0, kDiamond, "A"},
                   {44, 47, 26, 0, kClub, "A"}}});
    return constants;
}

}  // namespace vantrell
