#pragma once

#include "foundation/states/TypedState.h"
#include "network/states/NetworkStateType.h"

namespace PVA::Network {

// Base of the network session's states.
class NetworkState : public Core::States::TypedState<NetworkStateType> {
protected:
    using TypedState::TypedState;
};

} // namespace PVA::Network
