#pragma once

#include "Table.h"

namespace vantrell {

// Short design rows from which a game lays out its table.

FontSpec DesignFont(double points, bool bold = true, bool italic = false);

// A label drawn on the table (transparent), its text in colour.
struct LabelDesign {
    const char* name;
    int left, top, width, height;
    const char* text;
    FontSpec font;
    Rgb color;
    Align align;
    Border border;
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

}  // namespace vantrell
