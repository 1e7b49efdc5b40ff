/*
 * Starts work on the control whose inner grid is edited; an empty argument and one of another kind
 * fail with the same message.
 */
#include "editor/states/EditorControlInnerSizeEditState.h"

#include "model/controls/ControlModel.h"

namespace PVA::Core::States {

void EditorControlInnerSizeEditState::OnStateEnter(const std::any& args)
{
    auto control = ArgAs<Models::ControlModel>(args);
    if (!control) {
        throw std::invalid_argument(WrongType("args", "ControlModel"));
    }
    // Stored only after the check, so a rejected argument never becomes Args.
    SetArgs(args);
    StartWorkingWith(std::move(control));
}

} // namespace PVA::Core::States
