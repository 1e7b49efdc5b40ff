#include "plugins/GatewayParamItemWrapper.h"

namespace PVA::Network {

std::string GatewayParamItemWrapper::ControlParamName() const
{
    return (ControlIsInput() ? item_.IParamName() : item_.OParamName()).value_or("");
}

std::string GatewayParamItemWrapper::ControlParamUid() const
{
    return (ControlIsInput() ? item_.IControlParamUId() : item_.OControlParamUId()).value_or("");
}

std::string GatewayParamItemWrapper::Value() const
{
    return (ControlIsInput() ? item_.IParamValue() : item_.OParamValue()).value_or("");
}

} // namespace PVA::Network
