#pragma once

#include "network/states/NetworkConnectionState.h"

namespace PVA::Network {

// No connection: entering it drops the current one.
class NetworkConnectionDefaultState final : public NetworkConnectionState {
public:
    NetworkConnectionDefaultState() : NetworkConnectionState(NetworkCore::NetworkConnectionType::Default) {}
    void OnStateEnter(const std::any& args) override;
};

} // namespace PVA::Network
