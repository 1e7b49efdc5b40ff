#pragma once

#include "editor/states/GridStateType.h"
#include "foundation/states/TypedState.h"

namespace PVA::Core::States {

// Base of the states of the grid machine.
class GridState : public TypedState<GridStateType> {
protected:
    using TypedState::TypedState;
};

} // namespace PVA::Core::States
