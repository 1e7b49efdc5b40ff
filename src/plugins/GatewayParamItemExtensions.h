#pragma once

#include "link/info/GatewayParamItem.h"

#include <string>

namespace PVA::Network {

class GatewayParamItemExtensions {
public:
    // A multi-line dump of the item for logs, starting "GatewayParamItem: { ".
    static std::string ToDebugData(const NetworkCore::GatewayParamItem& gatewayItem);
};

} // namespace PVA::Network
