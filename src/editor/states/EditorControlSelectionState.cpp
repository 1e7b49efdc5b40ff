/*
 * Adds a control to the multiple selection by announcing it, with the editor dimmed meanwhile. The
 * selection itself is not kept here, only the control last entered with.
 */
#include "editor/states/EditorControlSelectionState.h"

#include "editor/events/EditorEvents.h"
#include "model/controls/ControlModel.h"

#include <stdexcept>

namespace PVA::Core::States {

void EditorControlSelectionState::OnStateEnter(const std::any& args)
{
    if (!args.has_value()) {
        throw std::invalid_argument("args");
    }
    targetModel_ = ArgAs<Models::ControlModel>(args);
    if (!targetModel_) {
        throw std::invalid_argument("_targetModel");
    }
    // Runs after both checks, so a rejected argument leaves the editor undimmed. The dimming
    // function is optional, and calling an empty std::function would throw.
    if (dimEditor_) {
        backdrop_ = dimEditor_();
    }
    Signals::SelectControlInMultipleSelectionStateEvent::Invoke(Signals::SelectControlInMultipleSelectionStateEventSignalData(targetModel_));
}

} // namespace PVA::Core::States
