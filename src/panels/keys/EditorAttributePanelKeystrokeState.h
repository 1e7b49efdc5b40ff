#pragma once

#include "panels/states/EditorAttributePanelState.h"

#include <string>

namespace PVA::GUI {

class KeystrokePanelView;

// An action that types a text on the computer: written and linked to the desktop's keystroke
// plugin on accept.
class EditorAttributePanelKeystrokeState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

    void OnInputReceived(const std::string& text);
    // The clipboard text goes in at the field's caret.
    void OnClipboardValueSelected(const std::string& value);
    void ClearInput();
    void SubmitCombination();
    void UpdateInput();

    const std::string& Input() const { return input_; }
    KeystrokePanelView* Panel() const { return rentedPanel_; }

private:
    void UpdateState();

    KeystrokePanelView* rentedPanel_ = nullptr;
    std::string input_;
};

} // namespace PVA::GUI
