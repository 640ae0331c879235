/*
 * Builds Lanwick's GameConstants once, from the standard constants plus an icon of three card
 * entries. A function-local static holds the result, and every call returns that same object.
 */
#include "LanwickConstants.h"

#include "Card.h"

namespace vantrell {

const GameConstants& LanwickConstants() {
    static const GameConstants constants =
        WithIcon(StandardConstants("Lanwick", "v1.1", "LW11A", "Lanwick Solitaire (c) 1996-2026",
                                   "SACL11NXMCWE0000", "1SD01C0"),
                 {{{20, 27, 30, 0, kHeart, "9"},
                   {32, 33, 30, 0, kSpade, "9"},
                   {44, 39, 30, 0, kDiamond, "9"}}});
    return constants;
}

}  // namespace vantrell
