#include "LanwickConstants.h"

namespace vantrell {

namespace {

GameConstants MakeLanwickConstants() {
    return PatienceConstants("Lanwick", "v1.1", "LW11A", "Lanwick Solitaire (c) 1996-2026",
                             "SACL11NXMCWE0000", "1SD01C0");
}

}  // namespace

const GameConstants& LanwickConstants() {
    static const GameConstants constants = MakeLanwickConstants();
    return constants;
}

}  // namespace vantrell
