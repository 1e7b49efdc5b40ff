#pragma once

#include "model/enums/AttributeType.h"

namespace PVA::Network {

class GatewayParamItemWrapper;

// Predicates on gateways.
class GatewayParamItemWrapperExtensions {
public:
    static bool IsAttributeType(const GatewayParamItemWrapper& gateway, PVA::Core::Models::AttributeType type);
    static bool IsAttributeTypeAction(const GatewayParamItemWrapper& gateway);
    static bool IsAttributeTypeNone(const GatewayParamItemWrapper& gateway);
    static bool IsActionTypeLongTap(const GatewayParamItemWrapper& gateway);
    // False for an absent wrapper.
    static bool IsGatewayForContextMenu(const GatewayParamItemWrapper* gateway);
    // Widget-level gateways have no control uid, or the pseudo control uid of a General attribute.
    static bool IsGatewayForWidgetProperties(const GatewayParamItemWrapper& wrapper);
};

} // namespace PVA::Network
