#include "QuintelConstants.h"

namespace vantrell {

const GameConstants& QuintelConstants() {
    static const GameConstants constants = [] {
        GameConstants game =
            StandardConstants("Quintel", "v4.2", "QT4SA", "Quintel Poker Squares (c) 1994-2026",
                              "SAPH12NXMCWE0000", "1SD01A0");
        game.Sounds = {"GAMEOVER", "DEALCARD", "DROPCARD"};
        game.PlayersFromSettings = true;
        return game;
    }();
    return constants;
}

}  // namespace vantrell
