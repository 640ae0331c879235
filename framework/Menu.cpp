/*
 * Keeps a window's menu as one tree of items and gives access to it by item name. Lookups search
 * the whole tree depth-first, parent before children, so the first item with a matching name wins.
 * Insert places an item among a parent's children or on the bar itself. Layout flattens the tree
 * into a name list that changes whenever an item is added, removed or moved.
 */
#include "Menu.h"

#include <stdexcept>

namespace vantrell {

namespace {

// A pre-order search: each item is tested before its children, and its children before its later
// siblings, so with duplicate names the earliest one in tree order is returned.
template <typename Item>
Item* FindIn(std::vector<Item>& items, const std::string& name) {
    for (Item& item : items) {
        if (item.name == name) {
            return &item;
        }
        if (Item* found = FindIn(item.children, name)) {
            return found;
        }
    }
    return nullptr;
}

// Same search as the mutable version, for const trees.
template <typename Item>
const Item* FindIn(const std::vector<Item>& items, const std::string& name) {
    for (const Item& item : items) {
        if (item.name == name) {
            return &item;
        }
        if (const Item* found = FindIn(item.children, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

MenuItem* Menu::Find(const std::string& name) {
    return FindIn(bar, name);
}
const MenuItem* Menu::Find(const std::string& name) const {
    return FindIn(bar, name);
}

// Throws rather than returning null, so a misspelt name fails at once.
MenuItem& Menu::operator[](const std::string& name) {
    MenuItem* item = Find(name);
    if (item == nullptr) {
        throw std::out_of_range("no menu item " + name);
    }
    return *item;
}

const MenuItem& Menu::operator[](const std::string& name) const {
    const MenuItem* item = Find(name);
    if (item == nullptr) {
        throw std::out_of_range("no menu item " + name);
    }
    return *item;
}

void Menu::Insert(const std::string& parent, MenuItem item, const std::string& before) {
    // A non-empty parent name that matches no item throws std::out_of_range from operator[] before
    // anything is inserted.
    std::vector<MenuItem>& siblings = parent.empty() ? bar : (*this)[parent].children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        // An empty before never matches, so the loop falls through and the item is appended.
        if (!before.empty() && it->name == before) {
            siblings.insert(it, std::move(item));
            return;
        }
    }
    siblings.push_back(std::move(item));
}

namespace {

// An empty string follows each item's children, so nesting shows in the list. For example, a bar
// of A (with child B) and C gives "A", "B", "", "", "C", "".
void AddNames(const std::vector<MenuItem>& items, std::vector<std::string>& names) {
    for (const MenuItem& item : items) {
        names.push_back(item.name);
        AddNames(item.children, names);
        names.push_back({});  // closes the item's children
    }
}

}  // namespace

std::vector<std::string> Menu::Layout() const {
    std::vector<std::string> names;
    AddNames(bar, names);
    return names;
}

}  // namespace vantrell
