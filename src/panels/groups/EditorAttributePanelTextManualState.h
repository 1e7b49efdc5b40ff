#pragma once

#include "panels/groups/EditorAttributePanelEditItemsState.h"

#include <string>

namespace PVA::GUI {

// A text typed by hand: for a radio-button group's Group property, the list of its captions;
// for any other text, the overlay menu's one-line field.
class EditorAttributePanelTextManualState final : public EditorAttributePanelEditItemsState {
public:
    using EditorAttributePanelEditItemsState::EditorAttributePanelEditItemsState;
    void OnStateEnter(const std::any& args) override;
    // The typed text on every selected control, as one undoable edit.
    void OnTextSubmitted(const std::string& text);

protected:
    std::optional<GroupItemsEditor::Mode> ListMode() const override;

private:
    bool EditsGroup() const;
};

} // namespace PVA::GUI
