/*
 * Builds Topsuit's profile constants once, on first call, from the standard set plus an icon of
 * two spade cards, a five and an ace, with an up-arrow ornament.
 */
#include "TopsuitConstants.h"

#include "Card.h"

namespace vantrell {

const GameConstants& TopsuitConstants() {
    static const GameConstants constants = WithIcon(
        StandardConstants("Topsuit", "v1.1", "TS10F", "Topsuit Solitaire (c) 1997-2026",
                          "SACL11NXMCWE0000", "1SD01A0"),
        {{{30, 38, 30, -6, kSpade, "5"}, {34, 30, 34, 4, kSpade, "A"}}, IconOrnament::UpArrow});
    return constants;
}

}  // namespace vantrell
