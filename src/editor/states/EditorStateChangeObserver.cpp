#include "editor/states/EditorStateChangeObserver.h"

#include "editor/events/EditorEvents.h"
#include "editor/states/EditorStateController.h"

namespace PVA::Core::Services {

using Signals::MultipleControlSelectionSelectInDropDownPanelEvent;

EditorStateChangeObserver::EditorStateChangeObserver(Controllers::EditorStateController& editorStates) : editorStates_(editorStates) {}

EditorStateChangeObserver::~EditorStateChangeObserver()
{
    Dispose();
}

void EditorStateChangeObserver::Initialize()
{
    MultipleControlSelectionSelectInDropDownPanelEvent::Subscribe(this, &EditorStateChangeObserver::OnSelectInDropDownPanel);
}

void EditorStateChangeObserver::Dispose()
{
    MultipleControlSelectionSelectInDropDownPanelEvent::Unsubscribe(this, &EditorStateChangeObserver::OnSelectInDropDownPanel);
}

void EditorStateChangeObserver::OnSelectInDropDownPanel(const Signals::MultipleControlSelectionSelectInDropDownPanelEventSignalData& data)
{
    editorStates_.SetStateType(States::EditorStateType::SelectControls, data.ControlModel);
}

} // namespace PVA::Core::Services
