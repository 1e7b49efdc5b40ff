/*
 * Forwards each gateway switch unchanged to the route service, which is held by reference and must
 * outlive this object.
 */
#include "editor/commands/PluginsGatewayRouteRequests.h"

#include "plugins/routes/PluginsGatewayService.h"

namespace PVA::Core::Commands {

void PluginsGatewayRouteRequests::SendDisableGateway(const std::string& gatewayUid)
{
    service_.SendDisableGateway(gatewayUid);
}

void PluginsGatewayRouteRequests::SendEnableGateway(const std::string& gatewayUid)
{
    service_.SendEnableGateway(gatewayUid);
}

} // namespace PVA::Core::Commands
