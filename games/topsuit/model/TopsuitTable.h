#pragma once

#include <optional>

#include "Table.h"

namespace vantrell::topsuit {

// Adds every control of the Topsuit table, laid out in twips, in drawing order.
void AddTopsuitControls(Table& table);

// The slot a picture stands for: imgCard(0..51) the tableau, imgCard(52) the discard pile.
std::optional<int> SlotOf(const ControlRef& control);
ControlRef SlotPicture(int slot);

// The columns' left edges and the rows' spacing: each card covers the one above it but
// for its top strip.
constexpr int kColumnLeft[4] = {1920, 3240, 4560, 5880};
constexpr int kFirstRowTop = 240;
constexpr int kRowStep = 375;
constexpr int kCardWidth = 1080;
constexpr int kCardHeight = 1500;

}  // namespace vantrell::topsuit
