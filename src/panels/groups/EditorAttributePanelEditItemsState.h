#pragma once

#include "panels/groups/GroupItemsEditor.h"
#include "panels/states/EditorAttributePanelState.h"

#include <optional>

namespace PVA::GUI {

class RadioButtonGroupPanelView;
class TextAttributeManualEditView;

// The item editor of a radio-button group's or a toggle bar's values: the list of items in the
// radio-group panel.
class EditorAttributePanelEditItemsState : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    // The open list stays as it is: no exit and entry for a new target.
    void RefreshState(const EditorPanelStateData&) override {}

    RadioButtonGroupPanelView* Panel() const { return rentedPanel_; }

protected:
    // The list's mode for the attribute edited; none when the control has no list to edit.
    virtual std::optional<GroupItemsEditor::Mode> ListMode() const;
    TextAttributeManualEditView* ManualTextField() const;

private:
    RadioButtonGroupPanelView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
