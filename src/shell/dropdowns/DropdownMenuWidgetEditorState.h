#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

#include <functional>

namespace PVA::GUI {

class IWidgetDropdownMenuController;

// The widget menu in the editor. While it is current it answers "set_widget_pinned_state" (the
// menu stays open), "delete_active_widget" and "open_widget_properties_dropdown".
class DropdownMenuWidgetEditorState final : public DropdownMenuFadeState {
public:
    struct Services {
        // The delete confirmation with the right, a refusal toast without.
        std::function<void()> TryDeleteActiveWidget;
        // Pins the current widget when it is not pinned, unpins it when it is.
        std::function<void()> ToggleCurrentWidgetPinned;
    };

    DropdownMenuWidgetEditorState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IWidgetDropdownMenuController& menu,
                                  Services services);

private:
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;

    IWidgetDropdownMenuController& menu_;
    Services services_;
};

} // namespace PVA::GUI
