#pragma once

#include "plugins/catalog/NetworkPluginEntity.h"

namespace PVA::Network {

// A desktop service plugins belong to.
class NetworkServiceModel : public NetworkPluginEntity {
public:
    NetworkServiceModel() { SetNetworkPluginEntityType(NetworkPluginEntityType::Service); }
    std::string GetDescription() const override { return ServiceUIDescription; }

    std::string ServiceUID;
    std::string ServiceName;
    // Written into gateways; compared with "PVW" and "AHK" by the gateway factories.
    std::string ServiceCode;
    std::string ServiceUIDescription;
};

} // namespace PVA::Network
