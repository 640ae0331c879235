/*
 * Turns a game's compact design rows into table controls: PlacedControl sets the kind and place,
 * then each maker fills only the fields its row carries. Labels always come out transparent and
 * buttons always take the button-face colour. AddDesigns hands the rows to Table::Add in order, so
 * a duplicate name throws after the earlier rows are already on the table.
 */
#include "TableDesign.h"

namespace vantrell {

Control DesignPicture(const ControlRef& name, int left, int top, int width, int height) {
    return PlacedControl(name, ControlKind::Picture, left, top, width, height);
}

FontSpec DesignFont(double points, bool bold, bool italic) {
    // The family and underline keep FontSpec's defaults.
    FontSpec font;
    font.points = points;
    font.bold = bold;
    font.italic = italic;
    return font;
}

Control DesignLabel(const LabelDesign& design) {
    Control control = PlacedControl(design.name, ControlKind::Label, design.left, design.top,
                                    design.width, design.height);
    control.text = design.text;
    control.font = design.font;
    control.foreColor = design.color;
    control.align = design.align;
    control.border = design.border;
    control.transparent = true;
    return control;
}

Control DesignButton(const ButtonDesign& design) {
    Control button = PlacedControl(design.name, ControlKind::Button, design.left, design.top,
                                   design.width, design.height);
    button.buttonPicture = design.picture;
    button.toolTip = design.toolTip;
    button.backColor = kButtonFace;
    return button;
}

void AddDesigns(Table& table, std::span<const LabelDesign> labels) {
    for (const LabelDesign& design : labels) {
        table.Add(DesignLabel(design));
    }
}

void AddDesigns(Table& table, std::span<const ButtonDesign> buttons) {
    for (const ButtonDesign& design : buttons) {
        table.Add(DesignButton(design));
    }
}

void SetPatienceTable(Table& table) {
    // These are the values a new Table starts with, so a table that was changed is put back to
    // them.
    table.width = 9480;
    table.height = 6510;
    table.background = 0x008000;
}

}  // namespace vantrell
