/*
 * Brackets the work on a control with an entering and an exiting event. Both carry
 * workingControl_, so a derived state that overrides OnStateExit has to call this one, or the
 * exiting event is lost.
 */
#include "editor/states/EditorControlWorkState.h"

#include "editor/events/EditorEvents.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::States {

void EditorControlWorkState::StartWorkingWith(std::shared_ptr<Models::ControlModel> control)
{
    // Stored even when null, so that exit stays silent too.
    workingControl_ = std::move(control);
    if (workingControl_) {
        Signals::EditorStateWorkingWithControlEnteringEvent::Invoke(
            Signals::EditorStateWorkingWithControlEnteringEventSignalData(workingControl_));
    }
}

void EditorControlWorkState::OnStateExit()
{
    if (workingControl_) {
        Signals::EditorStateWorkingWithControlExitingEvent::Invoke(
            Signals::EditorStateWorkingWithControlExitingEventSignalData(workingControl_));
    }
}

} // namespace PVA::Core::States
