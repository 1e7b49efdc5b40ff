/*
 * Keeps the view layer's state in step with the network link. Initialize enters Default and then
 * subscribes to status changes; a change restores Default, enters Disconnected or does nothing,
 * depending on the current state, the previous status and the app mode.
 */
#include "editor/states/ViewStateController.h"

#include "editor/states/ViewDefaultState.h"
#include "foundation/app/AppModeStateController.h"
#include "network/NetworkConnectionUtils.h"

#include <memory>

namespace PVA::Core {

void ViewStateController::SetState(States::ViewStateType stateType, const std::any& args)
{
    std::unique_ptr<States::IState> state;
    switch (stateType) {
    case States::ViewStateType::Disconnected:
        state = std::make_unique<States::ViewDisconnectedState>(bars_);
        break;
    case States::ViewStateType::Default:
        state = std::make_unique<States::ViewDefaultState>();
        break;
    case States::ViewStateType::SettingsWindow:
        break;
    }
    SetState(std::move(state), args);
}

void ViewStateController::Initialize()
{
    SetState(States::ViewStateType::Default);
    statusWatch_ = Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(
        [this](Network::NetworkConnectionStatus status) { OnNetworkStatusChanged(status); });
}

void ViewStateController::Dispose()
{
    // Dropped first: the callback holds this and must not switch states while the base machine is
    // being disposed.
    statusWatch_.Dispose();
    StateController::Dispose();
}

bool ViewStateController::CurrentIs(States::ViewStateType type) const
{
    // The cast gives null both for no current state and for one of another family, so either
    // counts as no match.
    const auto* current = dynamic_cast<const States::TypedState<States::ViewStateType>*>(CurrentState());
    return current && current->StateType() == type;
}

void ViewStateController::OnNetworkStatusChanged(Network::NetworkConnectionStatus status)
{
    using Status = Network::NetworkConnectionStatus;
    if (status == Status::Connected) {
        // Default is entered only from Disconnected, so a first connection does not restart a
        // Default state already running.
        if (CurrentIs(States::ViewStateType::Disconnected)) {
            SetState(States::ViewStateType::Default);
        }
        return;
    }
    // Only a link that was up is lost; a first connection that fails leaves the view alone.
    const bool lost = (status == Status::NotConnected || status == Status::Disconnected) &&
                      Network::NetworkConnectionUtils::PreviousStatus() == Status::Connected;
    const auto* mode = Controllers::AppModeStateController::Instance();
    const auto* modeState = mode ? mode->CurrentState() : nullptr;
    // In View mode, Connected followed by Disconnected switches; NotConnected followed by
    // Disconnected does not, since the previous status was not Connected.
    if (lost && modeState && modeState->GetAppModeType() == States::AppModeType::View && CurrentIs(States::ViewStateType::Default)) {
        SetState(States::ViewStateType::Disconnected);
    }
}

} // namespace PVA::Core
