#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class IWidgetContextMenuController;

// A hidden control's context menu in the editor. While it is current "delete_hidden_control"
// deletes the control, closes the menu and raises the hidden-control-deleted hint.
class DropdownMenuWidgetEditorHiddenControlContextState final : public DropdownMenuFadeState {
public:
    DropdownMenuWidgetEditorHiddenControlContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                                      IWidgetContextMenuController& menu)
        : DropdownMenuFadeState(DropdownMenuStateType::WidgetEditorHiddenControlContext, view, dropdowns, true), menu_(menu)
    {
    }

    const std::shared_ptr<Core::Models::ControlModel>& Target() const { return target_; }

private:
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;

    IWidgetContextMenuController& menu_;
    std::shared_ptr<Core::Models::ControlModel> target_;
};

} // namespace PVA::GUI
