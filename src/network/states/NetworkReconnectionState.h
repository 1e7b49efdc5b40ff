#pragma once

#include "network/states/NetworkState.h"

namespace PVA::Network {

// After a lost link: tells the user and rebuilds and reconnects the current connection; when the
// link's reconnection time runs out, the connection is dropped and the connection screen opens.
class NetworkReconnectionState final : public NetworkState {
public:
    NetworkReconnectionState() : NetworkState(NetworkStateType::Reconnection) {}
    void OnStateEnter(const std::any& args) override;

    // The link's reconnection time-out (main thread).
    static void OnReconnectionTimeout();
};

} // namespace PVA::Network
