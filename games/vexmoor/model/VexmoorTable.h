#pragma once

#include <optional>

#include "Table.h"

namespace vantrell::vexmoor {

// Adds every control of the Vexmoor table, laid out in twips, in drawing order.
void AddVexmoorControls(Table& table);

// The picture imgCard(pile - 1) shows pile `pile` (1 to 16).
ControlRef PilePicture(int pile);
// The picture under a tableau pile's top card, showing the card below it: what the pile
// shows while its top card is lifted.
ControlRef UnderPicture(int pile);
// The pile a picture stands for: imgCard(i) is pile i + 1; none for any other control.
std::optional<int> PileOf(const ControlRef& control);

}  // namespace vantrell::vexmoor
