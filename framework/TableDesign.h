#pragma once

#include <span>

#include "Table.h"

namespace vantrell {

// Short design rows from which a game lays out its table.

// The colours the patience tables draw their captions in.
constexpr Rgb kDesignCyan = 0x00FFFF;
constexpr Rgb kDesignYellow = 0xFFFF00;
constexpr Rgb kDesignLightGrey = 0xC0C0C0;
constexpr Rgb kDesignPaleGrey = 0xE0E0E0;

// A picture control at that place, showing nothing yet.
Control DesignPicture(const ControlRef& name, int left, int top, int width, int height);

FontSpec DesignFont(double points, bool bold = true, bool italic = false);

// A label drawn on the table (transparent), its text in colour.
struct LabelDesign {
    const char* name;
    int left, top, width, height;
    const char* text;
    FontSpec font;
    Rgb color;
    Align align = Align::Left;
    Border border = Border::None;
};
Control DesignLabel(const LabelDesign& design);

// A picture button in the system's button colour.
struct ButtonDesign {
    const char* name;
    int left, top, width, height;
    const char* picture;
    const char* toolTip;
};
Control DesignButton(const ButtonDesign& design);

// Adds the designs to the table in order.
void AddDesigns(Table& table, std::span<const LabelDesign> labels);
void AddDesigns(Table& table, std::span<const ButtonDesign> buttons);

// The patience games' table: 9480 x 6510 twips of green.
void SetPatienceTable(Table& table);

}  // namespace vantrell
