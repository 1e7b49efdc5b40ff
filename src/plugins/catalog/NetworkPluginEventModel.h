#pragma once

#include "plugins/catalog/NetworkPluginEntity.h"

namespace PVA::Network {

// A gateway event of the catalog; "UI" serves input parameters, "OVC" all others.
class NetworkPluginEventModel : public NetworkPluginEntity {
public:
    NetworkPluginEventModel() { SetNetworkPluginEntityType(NetworkPluginEntityType::PluginEvent); }
    std::string GetDescription() const override { return GatewayEventDescription; }
    PluginParamDirection Direction() const { return GetDirection(GatewayDirection); }

    std::string GatewayDirection;
    std::string GatewayEventCode;
    std::string GatewayEventDescription;
    std::string GatewayEventName;
};

} // namespace PVA::Network
