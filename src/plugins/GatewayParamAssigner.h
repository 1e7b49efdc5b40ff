#pragma once

#include "plugins/ControlPropertyMacrotypeData.h"

#include <optional>

namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamIndex;

// When models are built from a loaded layout, gives an attribute the uid of its gateway and the
// gateway's control-side value as default.
class GatewayParamAssigner {
public:
    // The attribute's catalogue entry, as ControlMacrotypeManager::GetPropertyData gives it: the
    // builder has looked it up already, and a second lookup per attribute is a large share of a
    // layout's build.
    using Entry = std::optional<PVA::Core::Services::ControlPropertyMacrotypeData>;

    // Dynamic-data (array) gateways give a control attribute no default.
    void AssignControlGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::ControlModel& control, PVA::Core::Models::IAttribute& attributeModel,
                                                           const Entry& entry, const GatewayParamIndex& widgetGateways) const;
    void AssignWidgetGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::IWidget& widget, PVA::Core::Models::IAttribute& attributeModel,
                                                          const Entry& entry, const GatewayParamIndex& widgetGateways) const;

private:
    void Assign(PVA::Core::Models::IAttribute& attribute, const NetworkCore::GatewayParamItem& record) const;
};

} // namespace PVA::Network
