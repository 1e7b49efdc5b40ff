/*
 * Switches the editor's control-level state by building a new state object for each request and
 * handing it to the base machine together with the arguments. The constructor enters the default
 * state.
 */
#include "editor/cloning/ControlsStateController.h"

#include "editor/cloning/DynamicControlHighlightState.h"

namespace PVA::Core::Controllers {

ControlsStateController::ControlsStateController(Services::ControlsCloneController& cloner, GridController& grid, engine::Scheduler& scheduler,
                                                 Control::Dynamic::IClipboardControlsSorter* sorter)
    : cloner_(cloner), grid_(grid), scheduler_(scheduler), sorter_(sorter)
{
    SetStateType(States::ControlStateType::Default);
}

// Asking for the current type again also builds a new state, so nothing gathered in the old one
// carries over.
void ControlsStateController::SetStateType(States::ControlStateType type, const std::any& args)
{
    if (type == States::ControlStateType::DynamicControlHighlight) {
        SetState(std::make_unique<States::DynamicControlHighlightState>(cloner_, grid_, scheduler_, sorter_), args);
    } else {
        SetState(std::make_unique<States::ControlState>(), args);
    }
}

States::ControlState* ControlsStateController::CurrentState() const
{
    // Null when the machine's state is of another family.
    return dynamic_cast<States::ControlState*>(StateController::CurrentState());
}

} // namespace PVA::Core::Controllers
