#pragma once

#include "plugins/GatewayParamItemWrapper.h"

#include <memory>

namespace PVA::Network {

// Wraps wire gateway items.
class GatewayParamItemWrapperFactory {
public:
    // The direction is Output when the item's input end names a control parameter, else Input;
    // the action type is the item's event code read as an ActionType name (None otherwise).
    static std::shared_ptr<GatewayParamItemWrapper> Create(const NetworkCore::GatewayParamItem& gatewayItem);
};

} // namespace PVA::Network
