#pragma once

#include "plugins/routes/GatewaySignals.h"

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapper;
class GatewayParamValidator;
} // namespace PVA::Network

namespace PVA::Services {

// Switches the route-bearing gateways of one widget off when View mode leaves it and on when it
// becomes active. A gateway's flag follows only the requests that went out.
class WidgetPropertyPluginsGatewayService {
public:
    WidgetPropertyPluginsGatewayService(const GatewaySignals& signals, const PVA::Network::GatewayParamValidator& validator)
        : signals_(signals), validator_(validator)
    {
    }

    // General Enabled, Focused and Hidden stay as they are. The requests name the widget left
    // and `layoutUid`, so the desktop switches off that widget's routes.
    void DisableWidgetGateways(const PVA::Core::Models::IWidget& widget, const std::string& layoutUid) const;
    // Skips General Enabled, gateways of disabled controls, and widget-level gateways while the
    // widget's General Enabled is off.
    void EnableWidgetGateways(const PVA::Core::Models::IWidget& widget) const;

    // General Enabled, Focused or Hidden.
    static bool IsWidgetStateGateway(const PVA::Network::GatewayParamItemWrapper& gateway);

private:
    const GatewaySignals& signals_;
    const PVA::Network::GatewayParamValidator& validator_;
};

} // namespace PVA::Services
