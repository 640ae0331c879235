#include "TopsuitConstants.h"

namespace vantrell {

const GameConstants& TopsuitConstants() {
    static const GameConstants constants =
        StandardConstants("Topsuit", "v1.1", "TS10F", "Topsuit Solitaire (c) 1997-2026",
                          "SACL11NXMCWE0000", "1SD01A0");
    return constants;
}

}  // namespace vantrell
