#pragma once

#include "foundation/states/TypedState.h"
#include "foundation/states/ViewStateType.h"

namespace PVA::Core::States {

// The view layer's state while connected, in the layout editor's view mode.
class ViewDefaultState : public TypedState<ViewStateType> {
public:
    ViewDefaultState() : TypedState(ViewStateType::Default) {}

    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::View;
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::Core::States
