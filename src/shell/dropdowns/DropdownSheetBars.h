#pragma once

#include "shell/ActionBarStateType.h"

#include <optional>
#include <string>

namespace PVA::GUI {

class ActionBarStateController;
class INavigationDrawer;

// The bars a full sheet takes over: the drawer closes and the action bar shows the sheet's state.
struct DropdownSheetBars {
    INavigationDrawer* Drawer = nullptr;
    ActionBarStateController* ActionBar = nullptr;

    // The bar gets an ActionBarStateData with the title when there is one, no argument otherwise.
    void Show(ActionBarStateType bar, const std::optional<std::string>& title) const;
};

} // namespace PVA::GUI
