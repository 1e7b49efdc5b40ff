#include "plugins/GatewayParamItemWrapperValueDistributor.h"

#include "foundation/utils/EnumText.h"
#include "model/services/AttributeHelper.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamValidator.h"

namespace PVA::Network {

std::string GatewayParamItemWrapperValueDistributor::GetExternalGatewayDefaultValue(const GatewayParamItemWrapper& gway,
                                                                                    const PVA::Core::Models::ControlModel* control) const
{
    if (!GatewayParamValidator::IsRouteBearing(gway)) {
        return gway.Value();
    }
    if (PVA::Core::Services::AttributeHelper::IsArrayType(gway.PluginParamValueType())) {
        return "[]";
    }
    const auto entry = manager_.GetPropertyData(control, gway);
    return entry && entry->defaultValue.HasValue() ? entry->defaultValue.ToString() : std::string();
}

std::string GatewayParamItemWrapperValueDistributor::GetAttributeParamName(const PVA::Core::Services::ControlPropertyMacrotypeData& data)
{
    using PVA::Core::Models::EnumText;
    return EnumText(data.PropertyType) + "." +
           (data.ActionType != PVA::Core::Models::ActionType::None ? EnumText(data.ActionType) : EnumText(data.AttributeType));
}

} // namespace PVA::Network
