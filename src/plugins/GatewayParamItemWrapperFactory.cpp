#include "plugins/GatewayParamItemWrapperFactory.h"

namespace PVA::Network {

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::Create(const NetworkCore::GatewayParamItem& gatewayItem)
{
    return std::make_shared<GatewayParamItemWrapper>(gatewayItem);
}

} // namespace PVA::Network
