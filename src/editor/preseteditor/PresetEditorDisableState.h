#pragma once

#include "editor/states/PresetEditorState.h"

#include <functional>

namespace PVA::Core::States {

// No preset is edited; entering puts the action and tool bars back to their defaults for the mode.
class PresetEditorDisableState final : public PresetEditorState {
public:
    explicit PresetEditorDisableState(std::function<void()> resetBars) : PresetEditorState(PresetEditorStateType::Disable), resetBars_(std::move(resetBars)) {}

    ::PVA::Core::States::StateEntityType StateEntityType() const override { return ::PVA::Core::States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override
    {
        if (resetBars_) {
            resetBars_();
        }
    }
    void OnStateExit() override {}
    void Dispose() override {}

private:
    std::function<void()> resetBars_;
};

} // namespace PVA::Core::States
