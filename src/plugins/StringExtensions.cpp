#include "plugins/StringExtensions.h"

#include "plugins/GatewayParamConstValues.h"

#include <cctype>

namespace PVA::Network {

bool StringExtensions::IsMacrotypeContextMenuUid(std::string_view uid)
{
    return uid.starts_with(GatewayParamConstValues::PREFIX) || uid.ends_with(GatewayParamConstValues::ACTION_POSTFIX) ||
           uid.ends_with(GatewayParamConstValues::ICON_POSTFIX) || uid.ends_with(GatewayParamConstValues::CAPTION_POSTFIX);
}

std::string StringExtensions::Trim(std::string_view text)
{
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace PVA::Network
