#pragma once

#include <optional>

#include "Table.h"

namespace vantrell::lanwick {

// Adds every control of the Lanwick table, laid out in twips, in drawing order.
void AddLanwickControls(Table& table);

// Where a lifted card comes from: a tableau pile or a waste picture.
struct CardSource {
    bool fromPile = false;
    int index = 0;  // the pile 0..3 or the waste picture 0..2
    bool operator==(const CardSource&) const = default;
};

// The source a draggable picture stands for: imgPileCard(p) and imgStockUp(i).
std::optional<CardSource> SourceOf(const ControlRef& control);
// The foundation row a drop target stands for: lblFound(f) and every imgCard of row f.
std::optional<int> DropRow(const ControlRef& control);

// The y of each tableau pile and foundation row.
constexpr int kRowTop[4] = {60, 1620, 3180, 4740};
constexpr int kFoundationLeft = 3360;
constexpr int kFoundationStep = 300;

}  // namespace vantrell::lanwick
