#pragma once

#include "editor/states/EditorControlWorkState.h"

namespace PVA::Core::States {

// Editing the inner grid of one control (the argument, required).
class EditorControlInnerSizeEditState final : public EditorControlWorkState {
public:
    EditorControlInnerSizeEditState() : EditorControlWorkState(EditorStateType::ControlInnerSizeEdit) {}
    void OnStateEnter(const std::any& args) override;
    void ReloadState() override {}
};

} // namespace PVA::Core::States
