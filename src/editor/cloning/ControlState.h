#pragma once

#include "editor/cloning/ControlStateType.h"
#include "foundation/states/TypedState.h"

namespace PVA::Core::States {

// Base of the control-level states of the editor; the default one does nothing.
class ControlState : public TypedState<ControlStateType> {
public:
    explicit ControlState(ControlStateType type = ControlStateType::Default) : TypedState(type) {}

    ::PVA::Core::States::StateEntityType StateEntityType() const override { return ::PVA::Core::States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::Core::States
