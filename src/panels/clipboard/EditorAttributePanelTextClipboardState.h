/*
 * Declares the editor state that rents a text clipboard picker on entry and returns it on exit;
 * Panel() is null outside that span or when none could be rented.
 */
#pragma once

#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class ClipboardTextPickerView;

// A text taken from the desktop's clipboard history.
class EditorAttributePanelTextClipboardState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

    ClipboardTextPickerView* Panel() const { return rentedPanel_; }

private:
    ClipboardTextPickerView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
