#pragma once

#include <vector>

namespace vantrell {

// A small card of a program icon, placed on the icon's 64 x 64 grid: its centre, height and
// turn in degrees (clockwise), its suit (kSpade .. kClub) and the rank written in its
// corner ("" for none).
struct IconCard {
    double x = 32;
    double y = 32;
    double height = 30;
    double angle = 0;
    int suit = 1;
    const char* rank = "";
};

// A mark drawn over the cards: a gold arrow pointing up at the upper right, or a casino
// chip at the lower right.
enum class IconOrnament { None, UpArrow, Chip };

// What a game's program icon shows on the family's tile. A motif without cards is the
// family's own: a fan of the four suits.
struct IconMotif {
    std::vector<IconCard> cards;
    IconOrnament ornament = IconOrnament::None;
};

}  // namespace vantrell
