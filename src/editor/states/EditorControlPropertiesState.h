#pragma once

#include "editor/states/EditorControlWorkState.h"

namespace PVA::Core::States {

// The properties of one control (the argument, required).
class EditorControlPropertiesState final : public EditorControlWorkState {
public:
    EditorControlPropertiesState() : EditorControlWorkState(EditorStateType::ControlProperties) {}
    void OnStateEnter(const std::any& args) override;
};

} // namespace PVA::Core::States
