#include "plugins/GatewayParamItemWrapperExtensions.h"

#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"

namespace PVA::Network {

using PVA::Core::Models::AttributeType;

bool GatewayParamItemWrapperExtensions::IsAttributeType(const GatewayParamItemWrapper& gateway, AttributeType type)
{
    return gateway.AttributeType == type;
}

bool GatewayParamItemWrapperExtensions::IsAttributeTypeAction(const GatewayParamItemWrapper& gateway)
{
    return gateway.AttributeType == AttributeType::Action;
}

bool GatewayParamItemWrapperExtensions::IsAttributeTypeNone(const GatewayParamItemWrapper& gateway)
{
    return gateway.AttributeType == AttributeType::None;
}

bool GatewayParamItemWrapperExtensions::IsActionTypeLongTap(const GatewayParamItemWrapper& gateway)
{
    return gateway.ActionType == PVA::Core::Models::ActionType::LongTap;
}

bool GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(const GatewayParamItemWrapper* gateway)
{
    return gateway && gateway->GatewayItemPtr() && GatewayParamItemExtensions::IsGatewayForContextMenu(gateway->GatewayItem());
}

bool GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(const GatewayParamItemWrapper& wrapper)
{
    const auto controlUid = wrapper.GatewayItem().ControlUId().value_or("");
    if (wrapper.PropertyType == PVA::Core::Models::PropertyType::General) {
        if (const auto pseudo = GatewayParamConstValues::TryGetWidgetPropertyControlUid(wrapper.AttributeType)) {
            return controlUid.empty() || controlUid == *pseudo;
        }
    }
    return controlUid.empty();
}

} // namespace PVA::Network
