#include "network/NetworkConnectionUtils.h"

#include "engine/reactive/SubscriberList.h"

#include <atomic>

namespace PVA::Network {
namespace {

struct State {
    std::atomic<NetworkConnectionStatus> status{NetworkConnectionStatus::None};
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

engine::Subscription NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(StatusCallback callback)
{
    return GetState().subscribers.Add(std::move(callback));
}

void NetworkConnectionUtils::SetStatus(NetworkConnectionStatus status)
{
    State& state = GetState();
    if (state.status.exchange(status) != status) {
        state.subscribers.Notify(status);
    }
}

void NetworkConnectionUtils::Reset()
{
    State& state = GetState();
    state.subscribers.Clear();
    state.status.store(NetworkConnectionStatus::None);
}

} // namespace PVA::Network
