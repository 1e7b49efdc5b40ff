#pragma once

#include "engine/container/Inject.h"

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamValidator;

// Whether a control or widget has route-bearing gateways, and whether its gateways are
// initialised on the desktop.
class GatewayParamItemWrapperValidator {
public:
    using Inject = engine::Inject<GatewayParamValidator&>;

    explicit GatewayParamItemWrapperValidator(const GatewayParamValidator& validator) : validator_(validator) {}

    // The stored gateway of the attribute exists and carries a route.
    bool HasExternalGateways(const PVA::Core::Models::ControlModel& control, const PVA::Core::Models::IProperty& property,
                             const PVA::Core::Models::IAttribute& attribute) const;
    // An initialised widget-level gateway of the widget.
    static bool IsGatewayInitialized(const PVA::Core::Models::IWidget* widget);
    // An initialised gateway of the control in its widget.
    static bool IsGatewayInitialized(const PVA::Core::Models::ControlModel* control);

private:
    const GatewayParamValidator& validator_;
};

} // namespace PVA::Network
