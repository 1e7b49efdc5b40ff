#pragma once

#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class ClipboardIconPickerView;

// An image taken from the desktop's clipboard history: its hash is written.
class EditorAttributePanelImageClipboardState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

    ClipboardIconPickerView* Panel() const { return rentedPanel_; }

private:
    ClipboardIconPickerView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
