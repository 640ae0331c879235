/*
 * Builds Quintel's GameConstants once, on the first call, from the standard constants. It then
 * adds the sound names, the flag that takes the player count from settings, and the icon. Every
 * later call returns that same object.
 */
#include "QuintelConstants.h"

#include "Card.h"

namespace vantrell {

const GameConstants& QuintelConstants() {
    static const GameConstants constants = [] {
        GameConstants game =
            StandardConstants("Quintel", "v4.2", "QT4SA", "Quintel Poker Squares (c) 1994-2026",
                              "SAPH12NXMCWE0000", "1SD01A0");
        game.Sounds = {"GAMEOVER", "DEALCARD", "DROPCARD"};
        game.PlayersFromSettings = true;
        // The nine icon entries place suit symbols on three rows and three columns, with the suits
        // cycling spade, heart, diamond, club.
        game.Icon = {{{16, 14, 16, 0, kSpade, ""},
                      {32, 14, 16, 0, kHeart, ""},
                      {48, 14, 16, 0, kDiamond, ""},
                      {16, 32, 16, 0, kClub, ""},
                      {32, 32, 16, 0, kSpade, ""},
                      {48, 32, 16, 0, kHeart, ""},
                      {16, 50, 16, 0, kDiamond, ""},
                      {32, 50, 16, 0, kClub, ""},
                      {48, 50, 16, 0, kSpade, ""}}};
        return game;
    }();
    return constants;
}

}  // namespace vantrell
