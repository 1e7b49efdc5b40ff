#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

#include <functional>

namespace PVA::GUI {

class IDropdownMenuUi;

// The widget's menu in view mode. While it is current it answers "delete_active_widget": the
// delete confirmation (or the permission-denied toast), then the menu closes.
class DropdownMenuWidgetViewState : public DropdownMenuFadeState {
public:
    struct Collaborators {
        IDropdownMenuUi& Menu;
        // Asks to delete the active widget, by the user's rights.
        std::function<void()> DeleteActiveWidget;
    };

    DropdownMenuWidgetViewState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, Collaborators services)
        : DropdownMenuWidgetViewState(DropdownMenuStateType::WidgetView, view, dropdowns, std::move(services))
    {
    }

protected:
    DropdownMenuWidgetViewState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                Collaborators services);

    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;

private:
    Collaborators services_;
};

} // namespace PVA::GUI
