/*
 * Maps a scheme character to its buttons' and windows' back colour, or to none.
 */
#include "ColorScheme.h"

namespace vantrell {

std::optional<Rgb> SchemeColor(char scheme) {
    switch (scheme) {
        case '1':
            return kButtonFace;
        case '2':
            return 0xC0C0C0;
        default:
            return std::nullopt;
    }
}

}  // namespace vantrell
