#include "plugins/GatewayParamItemWrapperFactory.h"

#include "foundation/utils/EnumUtils.h"

namespace PVA::Network {

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::Create(const NetworkCore::GatewayParamItem& gatewayItem)
{
    auto wrapper = std::make_shared<GatewayParamItemWrapper>(gatewayItem);
    const auto& inputControlParam = gatewayItem.IControlParamUId();
    wrapper->Direction = inputControlParam && !inputControlParam->empty() ? PluginParamDirection::Output : PluginParamDirection::Input;
    wrapper->ActionType = MerrowinLab::EnumUtils::TryParse<PVA::Core::Models::ActionType>(gatewayItem.GatewayEventCode().value_or(""))
                              .value_or(PVA::Core::Models::ActionType::None);
    return wrapper;
}

} // namespace PVA::Network
