/*
 * Builds a game shell whose table holds only a transparent, light credit label and ignores every
 * game start.
 */
#include "EmptyGame.h"

namespace vantrell {

EmptyGame::EmptyGame(Framework& framework) : GameShell(framework) {
    Control credit = PlacedControl("lblCredit", ControlKind::Label, 3360, 6300, 4755, 195);
    credit.transparent = true;
    credit.foreColor = 0xC0C0C0;
    table.Add(credit);
}

}  // namespace vantrell
