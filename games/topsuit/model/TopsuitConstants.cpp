#include "TopsuitConstants.h"

namespace vantrell {

namespace {

GameConstants MakeTopsuitConstants() {
    return PatienceConstants("Topsuit", "v1.1", "TS10F", "Topsuit Solitaire (c) 1997-2026",
                             "SACL11NXMCWE0000", "1SD01A0");
}

}  // namespace

const GameConstants& TopsuitConstants() {
    static const GameConstants constants = MakeTopsuitConstants();
    return constants;
}

}  // namespace vantrell
