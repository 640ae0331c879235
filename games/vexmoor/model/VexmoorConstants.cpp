#include "VexmoorConstants.h"

namespace vantrell {

namespace {

GameConstants MakeVexmoorConstants() {
    return PatienceConstants("Vexmoor", "v1.1", "VX11A", "Vexmoor Solitaire (c) 1998-2026",
                             "SACL11NXMCWE0000", "1SD01P0");
}

}  // namespace

const GameConstants& VexmoorConstants() {
    static const GameConstants constants = MakeVexmoorConstants();
    return constants;
}

}  // namespace vantrell
