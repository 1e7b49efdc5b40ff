#include "plugins/StringExtensions.h"

#include "plugins/GatewayParamConstValues.h"

namespace PVA::Network {

bool StringExtensions::IsMacrotypeContextMenuUid(std::string_view uid)
{
    return uid.starts_with(GatewayParamConstValues::PREFIX) || uid.ends_with(GatewayParamConstValues::ACTION_POSTFIX) ||
           uid.ends_with(GatewayParamConstValues::ICON_POSTFIX) || uid.ends_with(GatewayParamConstValues::CAPTION_POSTFIX);
}

} // namespace PVA::Network
