#pragma once

#include "shell/dropdowns/DropdownMenuFadeState.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"

namespace PVA::GUI {

class IWidgetContextMenuController;

// A hidden control's context menu in the editor. While it is current it answers
// "delete_hidden_control": the control is deleted as one undoable step.
class DropdownMenuWidgetEditorHiddenControlContextState final : public DropdownMenuFadeState {
public:
    DropdownMenuWidgetEditorHiddenControlContextState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                                      IWidgetContextMenuController& menu);

private:
    bool BuildMenu(const std::any& args) override;
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;

    IWidgetContextMenuController& menu_;
    std::shared_ptr<Core::Models::ControlModel> target_;
};

} // namespace PVA::GUI
