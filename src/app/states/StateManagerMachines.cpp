/*
 * Looks up state controllers by type through Get and reports the current state type of some of
 * them through KindOf. The controller accessors return references, so a caller has no null to
 * test, while the state type getters return an optional and a caller must handle the empty case.
 */
#include "foundation/states/StateManager.h"

// The state machines of the subsystems above the foundation: the app layer sees them all, so their
// static accessors are defined here.

#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "editor/states/PresetEditorState.h"
#include "editor/states/PresetEditorStateController.h"
#include "editor/states/ViewStateController.h"
#include "network/states/NetworkState.h"
#include "network/states/NetworkStateController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarStateController.h"

namespace PVA::Core {

PVA::Core::ViewStateController& StateManager::ViewStateController()
{
    // The type is written with its namespace because inside StateManager the bare name finds this
    // member function, not the class. The other accessors named after their controller need the
    // same.
    return Get<PVA::Core::ViewStateController>();
}

Controllers::EditorStateController& StateManager::EditorStateController()
{
    return Get<Controllers::EditorStateController>();
}

GUI::ToolBarStateController& StateManager::ToolBarStateController() { return Get<GUI::ToolBarStateController>(); }

Network::NetworkStateController& StateManager::NetworkStateController()
{
    return Get<Network::NetworkStateController>();
}

GUI::ActionBarStateController& StateManager::ActionBarStateController()
{
    return Get<GUI::ActionBarStateController>();
}

GUI::IconPickerStateController& StateManager::IconPicketStateController()
{
    return Get<GUI::IconPickerStateController>();
}

GUI::NavigationDrawerStateController& StateManager::NavigationDrawerStateController()
{
    return Get<GUI::NavigationDrawerStateController>();
}

GUI::EditorAttributePanelStateController& StateManager::EditorAttributePanelStateController()
{
    return Get<GUI::EditorAttributePanelStateController>();
}

// Grid state has no named controller accessor among these, so its controller is fetched with Get
// directly.
std::optional<States::GridStateType> StateManager::GetGridStateType()
{
    return KindOf<States::GridState>(&Get<Controllers::GridStateController>());
}

std::optional<States::EditorStateType> StateManager::GetEditorStateType()
{
    return KindOf<States::EditorState>(&EditorStateController());
}

// This controller comes from its own Instance() and is handed on as a pointer. The other getters
// pass the address of a reference, which is never null.
std::optional<States::PresetEditorStateType> StateManager::GetPresetEditorState()
{
    return KindOf<States::PresetEditorState>(Controllers::PresetEditorStateController::Instance());
}

std::optional<Network::NetworkStateType> StateManager::GetNetworkStateType()
{
    return KindOf<Network::NetworkState>(&NetworkStateController());
}

} // namespace PVA::Core
