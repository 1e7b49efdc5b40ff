#pragma once

#include "editor/states/EditorControlWorkState.h"

namespace PVA::Core::States {

// The presets menu, for the control it was entered with when there is one.
class EditorControlPresetsState final : public EditorControlWorkState {
public:
    EditorControlPresetsState() : EditorControlWorkState(EditorStateType::ControlPresets) {}
    void OnStateEnter(const std::any& args) override;
    void ReloadState() override {}
};

} // namespace PVA::Core::States
