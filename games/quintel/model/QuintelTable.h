#pragma once

#include <optional>

#include "Table.h"

namespace vantrell::quintel {

// Adds every control of the Quintel table, laid out in twips, in drawing order.
void AddQuintelControls(Table& table);

// The grid cell a drop target stands for: imgCard(0..24).
std::optional<int> CellOf(const ControlRef& control);

ControlRef CellPicture(int cell);
// lbllineScore(0..4) under the columns, (5..9) beside the rows.
ControlRef LineLabel(int line);

// A small card (49 x 65 pixels) drawn at its own size.
constexpr int kSmallCardWidth = 49;
constexpr int kSmallCardHeight = 65;

}  // namespace vantrell::quintel
