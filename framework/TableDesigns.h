#pragma once

#include "Table.h"

namespace vantrell {

// A font of the given size, bold unless told otherwise.
FontSpec DesignFont(double points, bool bold = true, bool italic = false);

// A label of a game table as its design gives it; the table shows through it.
struct LabelDesign {
    const char* name;
    int left, top, width, height;
    const char* text;
    FontSpec font;
    Rgb color;
    Align align = Align::Left;
    Border border = Border::None;
};
Control DesignedLabel(const LabelDesign& design);

// A command button showing a drawn picture (named for the card art) on the button face.
struct ButtonDesign {
    const char* name;
    int left, top, width, height;
    const char* picture;
    const char* toolTip;
};
Control DesignedButton(const ButtonDesign& design);

}  // namespace vantrell
