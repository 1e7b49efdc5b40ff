/*
 * Opens the context menu of a control in view mode by passing the control to the menu controller;
 * the state itself keeps no reference to it.
 */
#include "shell/dropdowns/DropdownMenuWidgetViewControlContextState.h"

#include "shell/dropdowns/IWidgetContextMenuController.h"

namespace PVA::GUI {

DropdownMenuWidgetViewControlContextState::DropdownMenuWidgetViewControlContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                                                                     IWidgetContextMenuController& menu)
    : DropdownMenuFadeState(DropdownMenuStateType::WidgetViewControlContext, view, dropdowns, true), menu_(menu)
{
}

bool DropdownMenuWidgetViewControlContextState::BuildMenu(const std::any& args)
{
    const auto* control = std::any_cast<std::shared_ptr<Core::Models::ControlModel>>(&args);
    // Refuses both an argument of another type and a null control pointer, so the controller
    // receives a real control.
    if (!control || !*control) {
        return false;
    }
    menu_.UpdateViewContextDropdownMenu(*control);
    return true;
}

} // namespace PVA::GUI
