#pragma once

#include "foundation/controllers/Singleton.h"
#include "link/session/IProtocol.h"

namespace PVA::Network {

// The app's single access point to the desktop link, reachable through its static instance.
class NetworkController : public PVA::Core::Controllers::Singleton<NetworkController> {
public:
    NetworkController() = default;

    // The link's current protocol, absent while no connection exists.
    NetworkCore::IProtocol* Protocol() const { return protocol_; }
    void SetProtocol(NetworkCore::IProtocol* protocol) { protocol_ = protocol; }

    bool IsAuthorized() const { return isAuthorized_; }
    void SetAuthorized(bool authorized) { isAuthorized_ = authorized; }

private:
    NetworkCore::IProtocol* protocol_ = nullptr;
    bool isAuthorized_ = false;
};

} // namespace PVA::Network
