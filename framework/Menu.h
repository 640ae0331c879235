#pragma once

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
    std::vector<MenuItem> children;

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
    // Inserts item into the menu named parent, before the item named before (at the end
    // when before is empty or missing).
    void Insert(const std::string& parent, MenuItem item, const std::string& before = {});
    // Bumped whenever a caption, check mark or state may have changed, so the window knows
    // to refresh its menus.
    int revision = 0;
};

}  // namespace vantrell
