#pragma once

#include "editor/states/GridStateType.h"
#include "foundation/states/TypedState.h"

namespace PVA::Core::States {

// Base of the states of the grid machine; every grid state belongs to the editor.
class GridState : public TypedState<GridStateType> {
public:
    ::PVA::Core::States::StateEntityType StateEntityType() const override { return ::PVA::Core::States::StateEntityType::Editor; }
    void Dispose() override {}

protected:
    using TypedState::TypedState;
};

} // namespace PVA::Core::States
