/*
 * Keeps the current status, the previous one and the subscribers in one static object shared by
 * the methods, and notifies only on a real change.
 */
#include "network/NetworkConnectionUtils.h"

#include "engine/reactive/SubscriberList.h"

#include <atomic>

namespace PVA::Network {
namespace {

struct State {
    std::atomic<NetworkConnectionStatus> status{NetworkConnectionStatus::None};
    std::atomic<NetworkConnectionStatus> previous{NetworkConnectionStatus::None};
    engine::SubscriberList<NetworkConnectionStatus> subscribers;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace

NetworkConnectionStatus NetworkConnectionUtils::CurrentStatus()
{
    return GetState().status.load();
}

NetworkConnectionStatus NetworkConnectionUtils::PreviousStatus()
{
    return GetState().previous.load();
}

engine::Subscription NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(StatusCallback callback)
{
    return GetState().subscribers.Add(std::move(callback));
}

void NetworkConnectionUtils::SetStatus(NetworkConnectionStatus status)
{
    State& state = GetState();
    const NetworkConnectionStatus old = state.status.exchange(status);
    if (old != status) {
        // Stored before Notify, so a callback that reads PreviousStatus gets the value just left:
        // going from Connecting to Connected, it sees Connecting. Setting Connected again does
        // neither step.
        state.previous.store(old);
        state.subscribers.Notify(status);
    }
}

void NetworkConnectionUtils::Reset()
{
    State& state = GetState();
    state.subscribers.Clear();
    // Written directly instead of through SetStatus, so the reset is not announced.
    state.status.store(NetworkConnectionStatus::None);
    state.previous.store(NetworkConnectionStatus::None);
}

} // namespace PVA::Network
