/*
 * Declares the editor state that holds a rented alignment panel between enter and exit.
 */
#pragma once

#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class AlignmentEditorPanelView;

// Edits a text's alignment in the alignment panel.
class EditorAttributePanelAlignmentState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;
    AlignmentEditorPanelView* Panel() const { return rentedPanel_; }

private:
    std::string Value() const;
    // Null before enter, after exit and when renting fails, so users of Panel() have to check it.
    AlignmentEditorPanelView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
