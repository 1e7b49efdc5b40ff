#pragma once

#include "foundation/controllers/Singleton.h"

#include <string>

namespace PVA::Core::Commands {

// The desktop's route switches for one gateway, reached through Instance(). The plugin-link
// service that talks to the desktop implements it.
class GatewayRouteRequests : public Controllers::Singleton<GatewayRouteRequests> {
public:
    virtual ~GatewayRouteRequests() = default;
    virtual void SendDisableGateway(const std::string& gatewayUid) = 0;
    virtual void SendEnableGateway(const std::string& gatewayUid) = 0;
};

} // namespace PVA::Core::Commands
