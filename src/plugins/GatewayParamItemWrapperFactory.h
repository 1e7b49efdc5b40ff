#pragma once

#include "plugins/GatewayParamItemWrapper.h"

#include <memory>

namespace PVA::Network {

// Wraps wire gateway records.
class GatewayParamItemWrapperFactory {
public:
    // A new wrapper over a copy of the record.
    static std::shared_ptr<GatewayParamItemWrapper> Create(const NetworkCore::GatewayParamItem& gatewayItem);
};

} // namespace PVA::Network
