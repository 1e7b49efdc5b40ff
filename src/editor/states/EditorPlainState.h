#pragma once

#include "editor/states/EditorState.h"

namespace PVA::Core::States {

// An editor state whose own effects are all on the bars and the grid view: entering keeps no
// argument, so a tap in it never counts as a tap on the selected control.
template <EditorStateType Type>
class EditorPlainState final : public EditorState {
public:
    EditorPlainState() : EditorState(Type) {}
    void OnStateEnter(const std::any& /*args*/) override {}
};

using EditorDefaultState = EditorPlainState<EditorStateType::Default>;
using EditorDisconnectState = EditorPlainState<EditorStateType::Disconnect>;
using EditorInitialState = EditorPlainState<EditorStateType::Initial>;

} // namespace PVA::Core::States
