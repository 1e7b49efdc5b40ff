#include "foundation/states/StateManager.h"

#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "editor/states/PresetEditorState.h"
#include "editor/states/PresetEditorStateController.h"
#include "engine/container/ResolveError.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/AppStateController.h"
#include "foundation/states/ViewStateController.h"
#include "network/states/NetworkState.h"
#include "network/states/NetworkStateController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarStateController.h"

#include <string>

namespace PVA::Core {
namespace {

// The kind of a machine's current state when it is a TState.
template <class TState, class TMachine>
std::optional<typename TState::StateTypeEnum> KindOf(const TMachine* machine)
{
    const auto* state = machine != nullptr ? dynamic_cast<const TState*>(machine->CurrentState()) : nullptr;
    if (state == nullptr) {
        return std::nullopt;
    }
    return state->StateType();
}

} // namespace

void StateManager::SetContainer(engine::Container* container)
{
    container_ = container;
    ++generation_;
}

engine::Container& StateManager::RequireContainer(const MerrowinLab::Utils::TypeIdentity& wanted)
{
    if (container_ == nullptr) {
        throw engine::ResolveError("StateManager has no container to resolve " + std::string(wanted.Name));
    }
    return *container_;
}

Controllers::AppStateController& StateManager::AppStateController() { return Get<Controllers::AppStateController>(); }

Controllers::AppModeStateController& StateManager::AppModeStateController()
{
    return Get<Controllers::AppModeStateController>();
}

Controllers::AppOrientationStateController& StateManager::AppOrientationStateController()
{
    return Get<Controllers::AppOrientationStateController>();
}

PVA::Core::ViewStateController& StateManager::ViewStateController()
{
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

std::optional<States::AppModeType> StateManager::AppModeStateType()
{
    return KindOf<States::AppModeState>(&AppModeStateController());
}

std::optional<States::ApplicationStateType> StateManager::GetApplicationStateType()
{
    return KindOf<States::ApplicationState>(&AppStateController());
}

std::optional<States::ApplicationOrientation> StateManager::GetAppOrientation()
{
    return KindOf<States::AppOrientationState>(&AppOrientationStateController());
}

std::optional<States::GridStateType> StateManager::GetGridStateType()
{
    return KindOf<States::GridState>(&Get<Controllers::GridStateController>());
}

std::optional<States::EditorStateType> StateManager::GetEditorStateType()
{
    return KindOf<States::EditorState>(&EditorStateController());
}

std::optional<States::PresetEditorStateType> StateManager::GetPresetEditorState()
{
    return KindOf<States::PresetEditorState>(Controllers::PresetEditorStateController::Instance());
}

std::optional<Network::NetworkStateType> StateManager::GetNetworkStateType()
{
    return KindOf<Network::NetworkState>(&NetworkStateController());
}

} // namespace PVA::Core
