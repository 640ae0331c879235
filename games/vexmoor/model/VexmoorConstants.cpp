#include "VexmoorConstants.h"

namespace vantrell {

const GameConstants& VexmoorConstants() {
    static const GameConstants constants =
        StandardConstants("Vexmoor", "v1.1", "VX11A", "Vexmoor Solitaire (c) 1998-2026",
                          "SACL11NXMCWE0000", "1SD01P0");
    return constants;
}

}  // namespace vantrell
