#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

namespace PVA::GUI {

class IWidgetContextMenuController;

// A control's context menu in view mode; its items answer themselves, so the state answers no
// command. Anything but a control opens nothing.
class DropdownMenuWidgetViewControlContextState final : public DropdownMenuFadeState {
public:
    DropdownMenuWidgetViewControlContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                              IWidgetContextMenuController& menu)
        : DropdownMenuFadeState(DropdownMenuStateType::WidgetViewControlContext, view, dropdowns, true), menu_(menu)
    {
    }

private:
    bool BuildMenu(const std::any& args) override;

    IWidgetContextMenuController& menu_;
};

} // namespace PVA::GUI
