#pragma once

#include "foundation/controllers/Singleton.h"
#include "network/NetworkConnectionMenuStateType.h"

namespace PVA::Network {

// The connection screen as the network client drives it; the screen's state machine implements it.
class INetworkConnectionMenu : public Core::Controllers::Singleton<INetworkConnectionMenu> {
public:
    virtual ~INetworkConnectionMenu() = default;
    virtual void SetState(NetworkConnectionMenuStateType state) = 0;
    virtual NetworkConnectionMenuStateType CurrentType() const = 0;

    // Switches the live screen; without one the request is only logged and the screen stays.
    static void Request(NetworkConnectionMenuStateType state);
};

} // namespace PVA::Network
