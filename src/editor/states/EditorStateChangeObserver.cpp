/*
 * Forwards a drop-down selection event to the editor state machine. The subscription lasts from
 * Initialize to Dispose and its handler uses this object and the controller reference, so both
 * must live as long as it does.
 */
#include "editor/states/EditorStateChangeObserver.h"

#include "editor/events/EditorEvents.h"
#include "editor/states/EditorStateController.h"

namespace PVA::Core::Services {

using Signals::MultipleControlSelectionSelectInDropDownPanelEvent;

EditorStateChangeObserver::EditorStateChangeObserver(Controllers::EditorStateController& editorStates) : editorStates_(editorStates) {}

void EditorStateChangeObserver::Initialize()
{
    selections_ = MultipleControlSelectionSelectInDropDownPanelEvent::SubscribeToken([this](const auto& data) { OnSelectInDropDownPanel(data); });
}

void EditorStateChangeObserver::Dispose() { selections_.Dispose(); }

void EditorStateChangeObserver::OnSelectInDropDownPanel(const Signals::MultipleControlSelectionSelectInDropDownPanelEventSignalData& data)
{
    // The control travels as the state's argument; the selection state throws if it finds no
    // control in it.
    editorStates_.SetStateType(States::EditorStateType::SelectControls, data.ControlModel);
}

} // namespace PVA::Core::Services
