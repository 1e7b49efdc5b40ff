/*
 * Turns a connection type into a state object, installs it through the base controller and then
 * announces the change. The current type is read back from the installed state, so no separate
 * copy has to be kept in step.
 */
#include "network/states/NetworkConnectionStateController.h"

#include "network/events/NetworkConnectionChangedEvent.h"
#include "network/states/NetworkConnectionDefaultState.h"

namespace PVA::Network {

using NetworkCore::NetworkConnectionType;

NetworkConnectionStateController::NetworkConnectionStateController() { SetState(NetworkConnectionType::Default); }

void NetworkConnectionStateController::SetState(NetworkConnectionType type, const std::any& args)
{
    const NetworkConnectionState* current = CurrentState();
    if (current && current->NetworkConnectionType() == type) {
        return;
    }
    std::unique_ptr<Core::States::IState> next;
    switch (type) {
    case NetworkConnectionType::Default: next = std::make_unique<NetworkConnectionDefaultState>(); break;
    case NetworkConnectionType::WiFi:
    case NetworkConnectionType::Bluetooth:
    case NetworkConnectionType::Internet: next = std::make_unique<NetworkConnectionState>(type); break;
    // An unknown value leaves the current state in place and raises no event.
    default: return;
    }
    // Read before the switch, because the old state may not outlive it. Going from Default to WiFi
    // raises the event with WiFi as new and Default as old.
    const NetworkConnectionType old = current ? current->NetworkConnectionType() : NetworkConnectionType::Default;
    SingletonStateController::SetState(std::move(next), args);
    NetworkConnectionChangedEvent::Invoke(NetworkConnectionChangedEventData{type, old});
}

NetworkConnectionState* NetworkConnectionStateController::CurrentState() const
{
    // The downcast holds because both kinds of state that SetState creates are
    // NetworkConnectionState objects.
    return static_cast<NetworkConnectionState*>(SingletonStateController::CurrentState());
}

NetworkConnectionType NetworkConnectionStateController::CurrentType() const
{
    const auto* state = CurrentState();
    return state ? state->NetworkConnectionType() : NetworkConnectionType::Default;
}

} // namespace PVA::Network
