#pragma once

#include "network/states/NetworkState.h"

namespace PVA::Network {

// At start with a cached auto-connect host: selects the host's connection type and connects to it.
class NetworkAutoConnectState final : public NetworkState {
public:
    NetworkAutoConnectState() : NetworkState(NetworkStateType::AutoConnect) {}
    void OnStateEnter(const std::any& args) override;
};

} // namespace PVA::Network
