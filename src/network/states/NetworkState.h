#pragma once

#include "network/states/NetworkStateBase.h"
#include "network/states/NetworkStateType.h"

namespace PVA::Network {

// One network state of the app; Default and Initializing do nothing, the others act on enter.
class NetworkState : public NetworkStateBase<NetworkStateType> {
public:
    explicit NetworkState(NetworkStateType type) : NetworkStateBase(type) {}
};

} // namespace PVA::Network
