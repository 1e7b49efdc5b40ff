#pragma once

#include "shell/dropdowns/DropdownMenuWidgetViewState.h"

namespace PVA::GUI {

// The widget's menu in the editor: besides deleting the active widget it opens the widget
// properties ("open_widget_properties_dropdown") and pins or unpins the widget
// ("set_widget_pinned_state", the menu staying open).
class DropdownMenuWidgetEditorState final : public DropdownMenuWidgetViewState {
public:
    DropdownMenuWidgetEditorState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, Collaborators services,
                                  std::function<void()> toggleWidgetPinned);

private:
    void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) override;

    std::function<void()> toggleWidgetPinned_;
};

} // namespace PVA::GUI
