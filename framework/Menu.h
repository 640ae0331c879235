#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantrell {

// One item of a window's menu bar; a top-level item with no children is itself a command
// (as "&Statistics"). Captions use "&" before the access key; "-" is a separator.
struct MenuItem {
    std::string name;  // the control name, e.g. "gNewGame", "oAsk(1)"
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::string shortcut;  // a key shown beside the caption that chooses the item: "F2"
    std::vector<MenuItem> children;
    // What choosing the item does; the menu is built and dispatched from this one tree.
    std::function<void()> handler;

    bool IsSeparator() const { return caption == "-"; }
};

class Menu {
  public:
    std::vector<MenuItem> bar;

    // The item of that name anywhere in the tree; throws std::out_of_range when missing.
    MenuItem& operator[](const std::string& name);
    const MenuItem& operator[](const std::string& name) const;
    MenuItem* Find(const std::string& name);
    const MenuItem* Find(const std::string& name) const;
    // Inserts item into the menu named parent (the menu bar itself when parent is empty),
    // before the item named before (at the end when before is empty or missing).
    void Insert(const std::string& parent, MenuItem item, const std::string& before = {});
    // The names of every item in tree order: the window rebuilds its menu bar when they
    // change (a game added or removed items).
    std::vector<std::string> Layout() const;
};

}  // namespace vantrell
