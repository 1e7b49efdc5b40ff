#pragma once

#include "panels/groups/EditorAttributePanelEditItemsState.h"

namespace PVA::GUI {

// A text typed by hand; for a radio-button group's Group property, the list of its captions.
class EditorAttributePanelTextManualState final : public EditorAttributePanelEditItemsState {
public:
    using EditorAttributePanelEditItemsState::EditorAttributePanelEditItemsState;

protected:
    std::optional<GroupItemsEditor::Mode> ListMode() const override;
};

} // namespace PVA::GUI
