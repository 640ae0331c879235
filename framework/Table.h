#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Picture.h"

namespace vantrell {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
// The system's button-face colour (the window maps it to the palette's button colour).
constexpr Rgb kButtonFace = 0x8000000F;

struct FontSpec {
    std::string family = "MS Sans Serif";  // a family the system lacks maps to its sans serif
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

enum class ControlKind { Picture, Label, Button, Line, Frame };
enum class Border { None, FixedSingle };
enum class Align { Left, Center, Right };

// One control of a game table, laid out in twips (15 twips = 1 pixel at scale 1).
// The game model owns these and changes them; the window draws them as they are.
struct Control {
    std::string name;  // e.g. "imgStock(0)", "lblScore", "cmdNewGame"
    ControlKind kind = ControlKind::Picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    // Pictures: what is shown, whether it can be lifted, whether drops land on it.
    Picture picture;
    bool stretch = true;
    bool draggable = false;
    bool dropTarget = false;
    // Labels, buttons and frames.
    std::string text;
    std::string toolTip;
    FontSpec font;
    Align align = Align::Left;
    Rgb foreColor = 0x000000;
    Rgb backColor = 0xFFFFFF;
    bool transparent = false;  // labels: the table shows through
    Border border = Border::None;
    // Lines: from (left, top) to (left + width, top + height), borderWidth in pixels.
    int borderWidth = 1;
    // Buttons: a drawn picture instead of text; name understood by the card art.
    std::string buttonPicture;
    // Drawing order: later controls are drawn above earlier ones; zOrder raises one.
    int zOrder = 0;
    bool operator==(const Control&) const = default;
};

// The whole table: its size in twips, its colour and its controls.
class Table {
  public:
    int width = 9480;
    int height = 6510;
    Rgb background = 0x008000;

    // Adds a control; its name must be new.
    Control& Add(Control control);
    // The control of that name; throws std::out_of_range when there is none.
    Control& operator[](const std::string& name);
    const Control& operator[](const std::string& name) const;
    Control* Find(const std::string& name);
    const std::vector<Control>& Controls() const { return controls_; }
    // Changes since the window last drew it; the window clears it after drawing.
    bool changed = true;

  private:
    std::vector<Control> controls_;
};

// A control of that kind at that place (twips), every other field at its default.
Control PlacedControl(std::string name, ControlKind kind, int left, int top, int width, int height);

// "imgPile" and 3 give "imgPile(3)": the name of one element of a control array.
std::string Indexed(const std::string& name, int index);

// What a game table does with the player's input; the window forwards its events here.
class TableEvents {
  public:
    virtual ~TableEvents() = default;
    virtual void Click(const std::string& control) = 0;
    // A draggable picture was dropped on a drop target.
    virtual void Drop(const std::string& source, const std::string& target) = 0;
    virtual void MouseMove(const std::string& control) { (void)control; }
};

}  // namespace vantrell
