#pragma once

#include "link/connection/NetworkConnectionType.h"
#include "network/states/NetworkStateBase.h"

namespace PVA::Network {

// One connection type the user chose. Only the Default state acts on enter; the others leave the
// work to NetworkConnectionController, which hears the switch.
class NetworkConnectionState : public NetworkStateBase<NetworkCore::NetworkConnectionType> {
public:
    explicit NetworkConnectionState(NetworkCore::NetworkConnectionType type) : NetworkStateBase(type) {}

    NetworkCore::NetworkConnectionType NetworkConnectionType() const { return StateType(); }
};

} // namespace PVA::Network
