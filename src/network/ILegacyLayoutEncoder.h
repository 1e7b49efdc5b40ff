#pragma once

#include "link/info/LayoutInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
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
    // The compact JSON of a control kept as a preset; its local preset gateways are appended to
    // `gateways`. Throws LayoutEncodeException when the control is never written.
    virtual std::string EncodePreset(const Core::Models::ControlModel& control, GatewayList& gateways, const GatewayList& gatewaysForDeletion) = 0;
};

} // namespace PVA::Network
