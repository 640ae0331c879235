/*
 * Makes the label and button controls of design rows, and the fonts they use, which are bold
 * unless told otherwise. Each control starts from PlacedControl, so every field its row does not
 * give keeps its Control default.
 */
#include "TableDesigns.h"

namespace vantrell {

FontSpec DesignFont(double points, bool bold, bool italic) {
    FontSpec font;
    font.points = points;
    font.bold = bold;
    font.italic = italic;
    return font;
}

Control DesignedLabel(const LabelDesign& design) {
    Control control = PlacedControl(design.name, ControlKind::Label, design.left, design.top,
                                    design.width, design.height);
    control.text = design.text;
    control.font = design.font;
    control.foreColor = design.color;
    control.align = design.align;
    control.border = design.border;
    // The table shows through, whatever backColor holds.
    control.transparent = true;
    return control;
}

Control DesignedButton(const ButtonDesign& design) {
    Control button = PlacedControl(design.name, ControlKind::Button, design.left, design.top,
                                   design.width, design.height);
    button.buttonPicture = design.picture;
    button.toolTip = design.toolTip;
    // The picture name goes to buttonPicture, not text, so the button carries no caption.
    button.backColor = kButtonFace;
    return button;
}

}  // namespace vantrell
