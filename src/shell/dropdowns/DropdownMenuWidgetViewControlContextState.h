#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

namespace PVA::GUI {

class IWidgetContextMenuController;

// A control's context menu in view mode: its rows act themselves, so the state answers nothing.
class DropdownMenuWidgetViewControlContextState final : public DropdownMenuFadeState {
public:
    DropdownMenuWidgetViewControlContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IWidgetContextMenuController& menu);

private:
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData&) override {}

    IWidgetContextMenuController& menu_;
};

} // namespace PVA::GUI
