#pragma once

#include "editor/states/EditorState.h"

namespace PVA::Core::States {

// Picking a child of the control it was entered with.
class SelectChildrenState final : public EditorState {
public:
    SelectChildrenState() : EditorState(EditorStateType::SelectChildren) {}
    void OnStateEnter(const std::any& args) override { SetArgs(args); }
};

} // namespace PVA::Core::States
