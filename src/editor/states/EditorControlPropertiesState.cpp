/*
 * Starts work on the control whose properties are shown, and does so again on a reload, which
 * re-enters with the kept argument.
 */
#include "editor/states/EditorControlPropertiesState.h"

#include "model/controls/ControlModel.h"

namespace PVA::Core::States {

void EditorControlPropertiesState::OnStateEnter(const std::any& args)
{
    auto control = RequireArg<Models::ControlModel>(args, "ControlModel");
    SetArgs(args);
    StartWorkingWith(std::move(control));
}

} // namespace PVA::Core::States
