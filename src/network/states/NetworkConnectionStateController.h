#pragma once

#include "foundation/states/SingletonStateController.h"
#include "link/connection/NetworkConnectionType.h"

namespace PVA::Network {

class NetworkConnectionState;

// The connection type the user chose. Each switch to another type raises
// NetworkConnectionChangedEvent with the new and the old type. Main thread only.
class NetworkConnectionStateController : public Core::Controllers::SingletonStateController<NetworkConnectionStateController> {
public:
    // Starts in Default (its event carries Default twice).
    NetworkConnectionStateController();

    // Nothing for the current type or a value that is no type.
    void SetState(NetworkCore::NetworkConnectionType type, const std::any& args = {});
    NetworkConnectionState* CurrentState() const;
    NetworkCore::NetworkConnectionType CurrentType() const;

private:
    using SingletonStateController::SetState;
};

} // namespace PVA::Network
