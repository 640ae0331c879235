#include "LanwickConstants.h"

namespace vantrell {

const GameConstants& LanwickConstants() {
    static const GameConstants constants =
        StandardConstants("Lanwick", "v1.1", "LW11A", "Lanwick Solitaire (c) 1996-2026",
                          "SACL11NXMCWE0000", "1SD01C0");
    return constants;
}

}  // namespace vantrell
