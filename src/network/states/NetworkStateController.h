#pragma once

#include "foundation/states/SingletonStateController.h"

namespace PVA::Network {

// The network session's machine; its current state is a NetworkState.
class NetworkStateController : public Core::Controllers::SingletonStateController<NetworkStateController> {
};

} // namespace PVA::Network
