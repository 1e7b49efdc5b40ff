/*
 * Opens the presets menu with or without a control; an argument of another kind is kept in Args
 * but announces no control.
 */
#include "editor/states/EditorControlPresetsState.h"

#include "model/controls/ControlModel.h"

namespace PVA::Core::States {

void EditorControlPresetsState::OnStateEnter(const std::any& args)
{
    SetArgs(args);
    StartWorkingWith(ArgAs<Models::ControlModel>(args));
}

} // namespace PVA::Core::States
