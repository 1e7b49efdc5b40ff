/*
 * Tests one catalog parameter against an attribute's value types, direction and array form,
 * reading the raw texts anew on each call.
 */
#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <algorithm>

namespace PVA::Network {

bool NetworkPluginParamsModel::IsSupportedType(const std::vector<std::string>& attributeValueTypes) const
{
    return std::any_of(attributeValueTypes.begin(), attributeValueTypes.end(),
                       [&](const std::string& type) { return PluginParamValueType.find(type) != std::string::npos; });
}

bool NetworkPluginParamsModel::IsSupportedDirection(PluginParamDirection direction) const
{
    // A parameter marked Both serves either direction, but a request for Both is met only by a
    // parameter that is itself Both.
    const auto own = GetPluginParamDirection();
    return own == direction || own == PluginParamDirection::Both;
}

bool NetworkPluginParamsModel::IsSupportedArray(bool isArray) const
{
    // Without this check an empty type, having no "[", would pass as a single value.
    if (PluginParamValueType.empty()) {
        return false;
    }
    return (PluginParamValueType.find('[') != std::string::npos) == isArray;
}

bool NetworkPluginParamsModel::IsArrayType() const
{
    return PluginParamValueType.find('[') != std::string::npos && PluginParamValueType.find(']') != std::string::npos;
}

} // namespace PVA::Network
