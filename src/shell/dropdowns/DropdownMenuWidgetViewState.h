#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

#include <functional>

namespace PVA::GUI {

class IWidgetDropdownMenuController;

// The widget menu in view mode. While it is current it answers "delete_active_widget".
class DropdownMenuWidgetViewState final : public DropdownMenuFadeState {
public:
    // `tryDeleteActiveWidget`: the delete confirmation with the right, a refusal toast without.
    DropdownMenuWidgetViewState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IWidgetDropdownMenuController& menu,
                                std::function<void()> tryDeleteActiveWidget);

private:
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;

    IWidgetDropdownMenuController& menu_;
    std::function<void()> tryDeleteActiveWidget_;
};

} // namespace PVA::GUI
