#pragma once

#include <optional>

#include "Table.h"

namespace vantrell::thirlby {

// Adds every control of the Thirlby table, laid out in twips, in drawing order: each
// later deal's cards above the ones they overlap, the drop area above everything.
void AddThirlbyControls(Table& table);

// The picture of a slot: imgCard(0) to imgCard(51), and imgCard(52) the discard pile.
ControlRef SlotPicture(int slot);
// The slot a card picture stands for (imgCard(0) to imgCard(51)); none for any other.
std::optional<int> SlotOf(const ControlRef& control);
// Whether the control takes discards: the drop area over the discard pile, or the
// discard pile's own picture.
bool IsDiscardPile(const ControlRef& control);

// Where the card of a slot lies: the tableau in columns 1200 apart, each deal 360 lower,
// the extra piles below the tableau.
constexpr int kTableauLeft = 1800;
constexpr int kPileStep = 1200;
constexpr int kTableauTop = 60;
constexpr int kDealStep = 360;
constexpr int kCardWidth = 1080;
constexpr int kCardHeight = 1500;

}  // namespace vantrell::thirlby
