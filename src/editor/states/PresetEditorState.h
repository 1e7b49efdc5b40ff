#pragma once

#include "editor/states/PresetEditorStateType.h"
#include "foundation/states/TypedState.h"

namespace PVA::Core::States {

// Base of the states of the preset editor machine.
class PresetEditorState : public TypedState<PresetEditorStateType> {
protected:
    using TypedState::TypedState;
};

} // namespace PVA::Core::States
