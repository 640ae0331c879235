#pragma once

#include <optional>
#include <string>

#include "Table.h"

namespace vantrell::lanwick {

// Adds every control of the Lanwick table, laid out in twips, in drawing order.
void AddLanwickControls(Table& table);

// The drag tag of a draggable picture: "UPSTOCK0".."UPSTOCK2", "PILE0".."PILE3"; empty for
// any other control.
std::string DragTag(const std::string& control);
// The foundation row a drop target stands for: lblFound(f) and every imgCard of row f.
std::optional<int> DropRow(const std::string& control);
// The index of a control array element: 3 for "imgPile(3)"; nullopt when the name is not
// an element of that array.
std::optional<int> ArrayIndex(const std::string& control, const std::string& array);

// The y of each tableau pile and foundation row.
constexpr int kRowTop[4] = {60, 1620, 3180, 4740};
constexpr int kFoundationLeft = 3360;
constexpr int kFoundationStep = 300;

}  // namespace vantrell::lanwick
