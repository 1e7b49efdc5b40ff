#pragma once

#include "engine/container/Inject.h"

#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ControlPropertyMacrotypeData;
} // namespace PVA::Core::Services

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;

// Single field values of gateways.
class GatewayParamItemWrapperValueDistributor {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&>;

    explicit GatewayParamItemWrapperValueDistributor(const ControlMacrotypeManager& manager) : manager_(manager) {}

    // A local gateway's own value; "[]" for an array parameter; else the macrotype default of
    // the control's attribute, empty without one.
    std::string GetExternalGatewayDefaultValue(const GatewayParamItemWrapper& gway, const PVA::Core::Models::ControlModel* control) const;
    // "Property.Action" for an action entry, else "Property.Attribute".
    static std::string GetAttributeParamName(const PVA::Core::Services::ControlPropertyMacrotypeData& data);

private:
    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
