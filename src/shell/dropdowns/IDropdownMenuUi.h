#pragma once

#include <any>

namespace PVA::GUI {

// A dropdown menu's or sheet's controller as its state drives it: the widget menus (no model), the
// widget properties menu (the item to select again), the info sheet (the entity shown) and the
// widget info editor (the widget).
class IDropdownMenuUi {
public:
    virtual ~IDropdownMenuUi() = default;
    virtual void UpdateDropdownUi(const std::any& model) = 0;
    // Ends the menu's input before it slides out; the menus without one do nothing.
    virtual void CloseMenu() {}
};

} // namespace PVA::GUI
