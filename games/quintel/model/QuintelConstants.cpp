#include "QuintelConstants.h"

namespace vantrell {

namespace {

GameConstants MakeQuintelConstants() {
    GameConstants game =
        PatienceConstants("Quintel", "v4.2", "QT4SA", "Quintel Poker Squares (c) 1994-2026",
                          "SAPH12NXMCWE0000", "1SD01A0");
    game.Sounds = {"GAMEOVER", "DEALCARD", "DROPCARD"};
    game.PlayersFromSettings = true;
    return game;
}

}  // namespace

const GameConstants& QuintelConstants() {
    static const GameConstants constants = MakeQuintelConstants();
    return constants;
}

}  // namespace vantrell
