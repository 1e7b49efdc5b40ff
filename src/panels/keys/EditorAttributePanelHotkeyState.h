#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/states/EditorAttributePanelState.h"
#include "runtime/hotkeys/HotkeyCombinationHandler.h"

#include <string>

namespace PVA::GUI {

class HotkeyPanelView;

// An action that presses a key combination on the computer: up to four keys, modifiers first,
// stored as their names joined by "+" and linked to the desktop's hotkey plugin on accept.
class EditorAttributePanelHotkeyState final : public EditorAttributePanelState {
public:
    // How long after the state sets the line itself the line's input is heard again.
    static constexpr int ResubscribeDelayMs = 100;

    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

    void OnInputReceived(const std::string& key);
    void ClearInput();
    void RemoveLastCombination();
    void SubmitCombination();
    void UpdateInput();

    const Hotkeys::HotkeyCombinationHandler& Combination() const { return combinationHandler_; }
    HotkeyPanelView* Panel() const { return rentedPanel_; }

private:
    void TryAddNewKey(const std::string& key);
    void UpdateState();
    bool IsLinkedAndNew(const std::string& value) const;

    HotkeyPanelView* rentedPanel_ = nullptr;
    Hotkeys::HotkeyCombinationHandler combinationHandler_;
    // Held by the state: a line set after the state was left hears nobody.
    engine::Subscription resubscribe_;
};

} // namespace PVA::GUI
