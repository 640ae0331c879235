#include "Table.h"

#include <stdexcept>

namespace vantrell {

Control& Table::Add(Control control) {
    if (Find(control.name) != nullptr) {
        throw std::invalid_argument("duplicate control " + control.name);
    }
    controls_.push_back(std::move(control));
    changed = true;
    return controls_.back();
}

Control* Table::Find(const std::string& name) {
    for (Control& control : controls_) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

Control& Table::operator[](const std::string& name) {
    Control* control = Find(name);
    if (control == nullptr) {
        throw std::out_of_range("no control " + name);
    }
    changed = true;
    return *control;
}

const Control& Table::operator[](const std::string& name) const {
    for (const Control& control : controls_) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::out_of_range("no control " + name);
}

Control PlacedControl(std::string name, ControlKind kind, int left, int top, int width,
                      int height) {
    Control control;
    control.name = std::move(name);
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    return control;
}

std::string Indexed(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

}  // namespace vantrell
