/*
 * Turns app lifecycle events and transport status changes into network states. Both handlers go
 * through SetState, which builds a new state object, hands it to the base controller and then
 * raises the change event. A state may itself ask for the next one on enter, as Disconnected does
 * for Reconnection, so the status handler looks at the current type before it reacts to
 * NotConnected.
 */
#include "network/states/NetworkStateController.h"

#include "foundation/android/AndroidUtils.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionUtils.h"
#include "network/events/NetworkStateChangedEvent.h"
#include "network/states/NetworkAutoConnectState.h"
#include "network/states/NetworkDisconnectedState.h"
#include "network/states/NetworkMenuState.h"
#include "network/states/NetworkReconnectionState.h"

namespace PVA::Network {

using Core::States::ApplicationStateType;

NetworkStateController::NetworkStateController()
{
    // Default is set before the subscriptions exist, so a handler does not run ahead of the first
    // state.
    SetState(NetworkStateType::Default);
    // Both lambdas capture this, so their tokens are kept for Dispose to release.
    subscriptions_.Add(Core::Signals::AppStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppStateChangedEventSignalData& data) { OnAppStateChanged(data); }));
    subscriptions_.Add(NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(
        [this](NetworkConnectionStatus status) { OnNetworkConnectionStatusChanged(status); }));
}

NetworkStateController::~NetworkStateController() = default;

void NetworkStateController::SetState(NetworkStateType type, const std::any& args)
{
    std::unique_ptr<Core::States::IState> next;
    switch (type) {
    case NetworkStateType::Default:
    case NetworkStateType::Initializing: next = std::make_unique<NetworkState>(type); break;
    case NetworkStateType::SelectConnection:
        next = std::make_unique<NetworkMenuState>(type, NetworkConnectionMenuStateType::Onboarding);
        break;
    case NetworkStateType::Connected: next = std::make_unique<NetworkMenuState>(type, NetworkConnectionMenuStateType::Default); break;
    case NetworkStateType::AutoConnect: next = std::make_unique<NetworkAutoConnectState>(); break;
    case NetworkStateType::Disconnected: next = std::make_unique<NetworkDisconnectedState>(); break;
    case NetworkStateType::Reconnection: next = std::make_unique<NetworkReconnectionState>(); break;
    default: return;
    }
    MerrowinLab::Utils::AppLogger::Print("Network state " + Core::Models::EnumText(type));
    // The qualified name picks the base overload that takes the state object; next is empty
    // afterwards.
    SingletonStateController::SetState(std::move(next), args);
    // Raised last, after the base has been given the new state.
    NetworkStateChangedEvent::Invoke();
}

void NetworkStateController::Dispose()
{
    subscriptions_.Dispose();
    SingletonStateController::Dispose();
}

NetworkState* NetworkStateController::CurrentState() const
{
    // The unchecked cast relies on each state built in SetState deriving from NetworkState; a new
    // case must keep to that.
    return static_cast<NetworkState*>(SingletonStateController::CurrentState());
}

void NetworkStateController::OnAppStateChanged(const Core::Signals::AppStateChangedEventSignalData& data)
{
    switch (data.CurrentAppState) {
    case ApplicationStateType::Launching: SetState(NetworkStateType::Initializing); break;
    case ApplicationStateType::EnterApp: {
        const auto* connection = NetworkConnectionController::Instance();
        const bool cached = connection && connection->HasCachedAutoConnections();
        // Wi-Fi is queried only when a cached connection exists. A cache with Wi-Fi off leads to
        // SelectConnection, as does a missing connection controller.
        SetState(cached && MerrowinLab::Utils::AndroidUtils::IsWifiEnabled() ? NetworkStateType::AutoConnect
                                                                            : NetworkStateType::SelectConnection);
        break;
    }
    default: break;
    }
}

void NetworkStateController::OnNetworkConnectionStatusChanged(NetworkConnectionStatus status)
{
    const auto* current = CurrentState();
    const auto type = current ? current->StateType() : NetworkStateType::Default;
    switch (status) {
    case NetworkConnectionStatus::NotConnected:
        // Entering Disconnected can start a reconnection, so a repeated NotConnected must not
        // enter it again. From Connected the first one switches; a second one during Reconnection
        // changes nothing.
        if (type != NetworkStateType::Disconnected && type != NetworkStateType::Reconnection) {
            SetState(NetworkStateType::Disconnected);
        }
        break;
    // Unlike NotConnected, this status switches even during Reconnection, and so can start the
    // reconnection anew.
    case NetworkConnectionStatus::Disconnected: SetState(NetworkStateType::Disconnected); break;
    case NetworkConnectionStatus::Connected: SetState(NetworkStateType::Connected); break;
    default: break;
    }
}

} // namespace PVA::Network
