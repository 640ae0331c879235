#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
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

// Names a control: a single control ("lblScore") or one element of a control array
// ("imgPile", 3). Events carry it as data; the text form "imgPile(3)" is only read from
// literals written in code.
struct ControlRef {
    std::string name;
    int index = -1;  // -1: not an array element

    ControlRef() = default;
    ControlRef(std::string name_, int index_) : name(std::move(name_)), index(index_) {}
    // "imgPile(3)" gives ("imgPile", 3); any other text is a plain name.
    ControlRef(std::string_view text);  // NOLINT(google-explicit-constructor)
    ControlRef(const std::string& text) : ControlRef(std::string_view(text)) {}  // NOLINT
    ControlRef(const char* text) : ControlRef(std::string_view(text)) {}         // NOLINT

    bool IsArray() const { return index >= 0; }
    // "imgPile(3)", or the plain name.
    std::string Text() const;
    operator std::string() const { return Text(); }  // NOLINT(google-explicit-constructor)
    bool operator==(const ControlRef&) const = default;
    auto operator<=>(const ControlRef&) const = default;
};

// "imgPile" and 3 give the element ("imgPile", 3).
inline ControlRef Indexed(const std::string& name, int index) {
    return {name, index};
}

enum class ControlKind {
    Picture,
    Label,
    Button,
    Line,
    Frame,
    ScrollBar,     // horizontal; value between minimum and maximum
    CheckBox,      // value 0 unchecked, 1 checked
    OptionButton,  // value 1 for the chosen button of its frame
    ListBox,       // rows; value is the selected row, -1 for none
};
enum class Border { None, FixedSingle };
enum class Align { Left, Center, Right };

// One control of a game table, laid out in twips (15 twips = 1 pixel at scale 1).
// The game renders these from its state; the window draws them as they are.
struct Control {
    std::string name;  // e.g. "imgStock", "lblScore", "cmdNewGame"
    int index = -1;    // the element of a control array, -1 for a single control
    ControlKind kind = ControlKind::Picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    // Pictures: what is shown, whether it can be lifted, whether drops land on it.
    Picture picture;
    // A picture that is not stretched shows its art at pictureWidth x pictureHeight design
    // pixels in the middle of the control (a card is 72 x 100, a small card 49 x 65).
    bool stretch = true;
    int pictureWidth = 72;
    int pictureHeight = 100;
    bool draggable = false;
    bool dropTarget = false;
    // A click on it does something (the stock, a clickable label); the keyboard stops here.
    bool clickable = false;
    // Labels, buttons, check boxes, option buttons and frames.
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
    // Scroll bars, check boxes, option buttons and list boxes.
    int value = 0;
    int minimum = 0;
    int maximum = 100;
    int smallChange = 1;
    int largeChange = 10;
    std::vector<std::string> rows;  // list boxes
    // Drawing order: later controls are drawn above earlier ones; zOrder raises one.
    int zOrder = 0;

    ControlRef Ref() const { return {name, index}; }
    bool Is(const ControlRef& ref) const { return name == ref.name && index == ref.index; }
    bool operator==(const Control&) const = default;
};

// The whole table: its size in twips, its colour and its controls.
class Table {
  public:
    int width = 9480;
    int height = 6510;
    Rgb background = 0x008000;

    // Adds a control; its name and index must be new.
    Control& Add(Control control);
    // The control so named; throws std::out_of_range when there is none.
    Control& operator[](const ControlRef& ref);
    const Control& operator[](const ControlRef& ref) const;
    Control* Find(const ControlRef& ref);
    const Control* Find(const ControlRef& ref) const;
    const std::vector<Control>& Controls() const { return controls_; }

  private:
    std::vector<Control> controls_;
};

// A control of that kind at that place (twips), every other field at its default.
Control PlacedControl(const ControlRef& ref, ControlKind kind, int left, int top, int width,
                      int height);

// What the player did on the table.
enum class EventKind {
    Click,        // a press and release on the control
    DoubleClick,  // a second click in quick succession on a draggable picture
    Drop,         // source was dropped on control
    Change,       // a scroll bar, check box or option button took value
    RowClick,     // row value of a list box was clicked
    MouseMove,    // the pointer moved over the control
};

struct ControlEvent {
    EventKind kind = EventKind::Click;
    ControlRef control;
    ControlRef source;  // Drop: the picture that was dragged
    int value = 0;      // Change: the new value; RowClick: the row

    static ControlEvent Click(ControlRef control) { return {EventKind::Click, control, {}, 0}; }
    static ControlEvent DoubleClick(ControlRef control) {
        return {EventKind::DoubleClick, control, {}, 0};
    }
    static ControlEvent Drop(ControlRef source, ControlRef target) {
        return {EventKind::Drop, target, source, 0};
    }
    static ControlEvent Change(ControlRef control, int value) {
        return {EventKind::Change, control, {}, value};
    }
    static ControlEvent RowClick(ControlRef control, int row) {
        return {EventKind::RowClick, control, {}, row};
    }
    static ControlEvent MouseMove(ControlRef control) {
        return {EventKind::MouseMove, control, {}, 0};
    }
};

// What a game table does with the player's input; the window forwards its events here.
class TableEvents {
  public:
    virtual ~TableEvents() = default;
    virtual void Handle(const ControlEvent& event) = 0;
    // Whether a drop of source on target would be taken, asked without acting (the window
    // highlights the targets that answer yes while a picture is dragged).
    virtual bool MayDrop(const ControlRef& source, const ControlRef& target) const {
        (void)source;
        (void)target;
        return true;
    }
};

}  // namespace vantrell
