/*
 * Keeps a game table's controls in the order they were added and finds them by a ControlRef, a
 * name paired with an array index that can be parsed from text such as "imgPile(3)". Add refuses a
 * name and index already present, so a lookup matches at most one control. Find answers null when
 * nothing matches, and operator[] throws std::out_of_range.
 */
#include "Table.h"

#include <stdexcept>

namespace vantrell {

ControlRef::ControlRef(std::string_view text) : name(text) {
    const std::size_t open = text.find('(');
    // Text with no '(', with '(' at the start, with nothing between the brackets ("a()") or
    // without a closing ')' keeps the whole text as a plain name with index -1.
    if (open == std::string_view::npos || open == 0 || text.size() < open + 3 ||
        text.back() != ')') {
        return;
    }
    int number = 0;
    for (std::size_t i = open + 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        // Any non-digit leaves the name whole. The cap is checked before multiplying, so the int
        // stops near 1000009 instead of overflowing.
        if (c < '0' || c > '9' || number > 100000) {
            return;
        }
        number = number * 10 + (c - '0');
    }
    name = std::string(text.substr(0, open));
    index = number;
}

std::string ControlRef::Text() const {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

Control& Table::Add(Control control) {
    if (Find(control.Ref()) != nullptr) {
        throw std::invalid_argument("duplicate control " + control.Ref().Text());
    }
    controls_.push_back(std::move(control));
    // The reference stays valid only until the next Add, because push_back may move the vector's
    // elements.
    return controls_.back();
}

Control* Table::Find(const ControlRef& ref) {
    for (Control& control : controls_) {
        if (control.Is(ref)) {
            return &control;
        }
    }
    return nullptr;
}

const Control* Table::Find(const ControlRef& ref) const {
    for (const Control& control : controls_) {
        if (control.Is(ref)) {
            return &control;
        }
    }
    return nullptr;
}

Control& Table::operator[](const ControlRef& ref) {
    Control* control = Find(ref);
    if (control == nullptr) {
        throw std::out_of_range("no control " + ref.Text());
    }
    return *control;
}

const Control& Table::operator[](const ControlRef& ref) const {
    const Control* control = Find(ref);
    if (control == nullptr) {
        throw std::out_of_range("no control " + ref.Text());
    }
    return *control;
}

Control PlacedControl(const ControlRef& ref, ControlKind kind, int left, int top, int width,
                      int height) {
    Control control;
    control.name = ref.name;
    control.index = ref.index;
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    return control;
}

}  // namespace vantrell
