#include "plugins/GatewayParamConstValues.h"

#include <algorithm>

namespace PVA::Network {

bool GatewayParamConstValues::IsWidgetPropertyControlUid(std::string_view value)
{
    return std::any_of(WidgetPropertyControlUid.begin(), WidgetPropertyControlUid.end(),
                       [&](const auto& pair) { return pair.second == value; });
}

std::optional<std::string> GatewayParamConstValues::TryGetWidgetPropertyControlUid(PVA::Core::Models::AttributeType key)
{
    const auto it = std::find_if(WidgetPropertyControlUid.begin(), WidgetPropertyControlUid.end(),
                                 [&](const auto& pair) { return pair.first == key; });
    return it == WidgetPropertyControlUid.end() ? std::nullopt : std::optional<std::string>(it->second);
}

} // namespace PVA::Network
