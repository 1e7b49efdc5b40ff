#pragma once

#include "engine/container/Inject.h"


namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamIndex;

// When models are built from a loaded layout, gives an attribute the uid of its gateway and the
// gateway's control-side value as default.
class GatewayParamAssigner {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&>;

    explicit GatewayParamAssigner(const ControlMacrotypeManager& manager) : manager_(manager) {}

    // Dynamic-data (array) gateways give a control attribute no default.
    void AssignControlGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::ControlModel& control, const PVA::Core::Models::IProperty& model,
                                                           PVA::Core::Models::IAttribute& attributeModel, const GatewayParamIndex& widgetGateways) const;
    void AssignWidgetGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::IWidget& widget, const PVA::Core::Models::IProperty& model,
                                                          PVA::Core::Models::IAttribute& attributeModel, const GatewayParamIndex& widgetGateways) const;

private:
    void Assign(PVA::Core::Models::IAttribute& attribute, const NetworkCore::GatewayParamItem& record) const;

    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
