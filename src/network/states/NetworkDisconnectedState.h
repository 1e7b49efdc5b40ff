#pragma once

#include "network/states/NetworkState.h"

namespace PVA::Network {

// The link is down: with a connection type chosen, the app goes straight on to Reconnection.
class NetworkDisconnectedState final : public NetworkState {
public:
    NetworkDisconnectedState() : NetworkState(NetworkStateType::Disconnected) {}
    void OnStateEnter(const std::any& args) override;
};

} // namespace PVA::Network
