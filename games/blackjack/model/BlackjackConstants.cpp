/*
 * Builds Blackjack's game constants once: the standard set made from its names and files, then its
 * sounds, default settings string, player options and icon.
 */
#include "BlackjackConstants.h"

#include "Card.h"

namespace vantrell {

const GameConstants& BlackjackConstants() {
    // The lambda runs only on the first call; every later call returns the same static object.
    static const GameConstants constants = [] {
        GameConstants game = StandardConstants("Blackjack", "v1.0", "BJ10F",
                                               "Vantrell Casino Blackjack (c) 1999-2026",
                                               "CA$H11NXMCNE0000", "1SD01AXR");
        game.Sounds = {"DealCard", "Split", "Bust", "Blackjack", "Shuffle"};
        game.DefaultGameString = "1020180FTFFTTTTFFF00TT";
        game.PlayersFromSettings = true;
        game.RandomFirstPlayer = true;
        game.Icon = {{{25, 30, 34, -10, kSpade, "A"}, {39, 32, 34, 8, kHeart, "K"}},
                     IconOrnament::Chip};
        return game;
    }();
    return constants;
}

}  // namespace vantrell
