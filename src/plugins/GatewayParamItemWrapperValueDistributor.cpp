#include "plugins/GatewayParamItemWrapperValueDistributor.h"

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

} // namespace PVA::Network
