#pragma once

#include "menus/popups/IMenu.h"

namespace PVA::GUI {

// Holds its view, which its owner keeps alive; the menu neither shows nor hides it.
class Menu : public IMenu {
public:
    explicit Menu(IMenuView* view = nullptr) : _menuView(view) {}
    IMenuView* MenuView() const override { return _menuView; }
    void SetMenuView(IMenuView* view) override { _menuView = view; }

private:
    IMenuView* _menuView;
};

} // namespace PVA::GUI
