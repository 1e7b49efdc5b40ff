#pragma once

#include "foundation/controllers/Singleton.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <vector>

namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;

// Classifies gateways: external (out service set and not "DMY"), temporary, new, context menu.
class GatewayParamValidator : public PVA::Core::Controllers::Singleton<GatewayParamValidator> {
public:
    bool IsExternal(const GatewayParamItemWrapper* gateway) const;
    bool IsExternal(const NetworkCore::GatewayParamItem& gateway) const;
    // External, or a gateway of a context-menu item: the gateways that carry a desktop route.
    static bool IsRouteBearing(const GatewayParamItemWrapper& gateway);
    bool IsTmpUid(const GatewayParamItemWrapper& gateway) const;
    bool IsNew(const GatewayParamItemWrapper& gateway) const;
    bool IsTempCloned(const GatewayParamItemWrapper& gateway) const;
    // Gateways of the control's context-menu items (a clone asks for its master's).
    bool HasContextMenuGateways(const PVA::Core::Models::ControlModel& control) const;
    // The gateways of the control's menu items (its master's, for a clone), in store order.
    GatewayList ContextMenuGateways(const PVA::Core::Models::ControlModel& control) const;
    // The attribute's gateway is external or serves a context menu.
    bool DoesAttributeHaveExternalGateway(const PVA::Core::Models::IAttribute& attribute) const;
    // A route-bearing widget-level record for the attribute is in the list. The attribute must
    // have a macrotype entry; without one it throws std::invalid_argument.
    bool IsExternalWidgetGatewayParamExists(const std::vector<NetworkCore::GatewayParamItem>& gateways,
                                            const PVA::Core::Models::IAttribute& attribute) const;
};

} // namespace PVA::Network
