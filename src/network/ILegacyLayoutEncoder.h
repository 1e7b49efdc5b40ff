#pragma once

#include "link/info/LayoutInfo.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;

// Builds the desktop record of one widget for a save. The implementation needs the catalogue
// and the gateway services (higher folders); the composition root binds it.
class ILegacyLayoutEncoder {
public:
    using GatewayList = std::vector<std::shared_ptr<GatewayParamItemWrapper>>;
    virtual ~ILegacyLayoutEncoder() = default;
    // Throws LayoutEncodeException when the widget cannot be written.
    virtual NetworkCore::LayoutInfo Encode(const Core::Models::IWidget& widget, GatewayList gateways, const GatewayList& gatewaysForDeletion) = 0;
};

} // namespace PVA::Network
