#pragma once

#include "editor/states/EditorStateType.h"
#include "foundation/states/TypedState.h"

namespace PVA::Core::States {

// Base of the states of the editor machine.
class EditorState : public TypedState<EditorStateType> {
protected:
    using TypedState::TypedState;
};

} // namespace PVA::Core::States
