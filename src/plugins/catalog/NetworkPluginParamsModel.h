#pragma once

#include "plugins/catalog/NetworkPluginEntity.h"

#include <memory>
#include <vector>

namespace PVA::Network {

class NetworkPluginEventModel;
class NetworkPluginModel;

// One parameter of a plugin, from a parameter answer. Its texts go on unchanged to gateways and
// views; only the IO direction and the value type are read here.
class NetworkPluginParamsModel : public NetworkPluginEntity {
public:
    NetworkPluginParamsModel() { SetNetworkPluginEntityType(NetworkPluginEntityType::PluginParams); }
    std::string GetName() const override { return PluginParamName; }
    std::string GetDescription() const override { return PluginParamDescription; }

    PluginParamDirection GetPluginParamDirection() const { return GetDirection(PluginParamIODirection); }
    // The value type contains one of the types.
    bool IsSupportedType(const std::vector<std::string>& attributeValueTypes) const;
    bool IsSupportedDirection(PluginParamDirection direction) const;
    // An array type for isArray, else a type without "["; false without a value type.
    bool IsSupportedArray(bool isArray) const;
    bool IsArrayType() const;
    // A member-wise copy sharing Parent and Event.
    std::shared_ptr<NetworkPluginParamsModel> Clone() const { return std::make_shared<NetworkPluginParamsModel>(*this); }

    std::string PluginUID;
    std::string PluginParamUID;
    std::string PluginParamName;
    std::string PluginParamVariableName;
    std::string PluginParamValue;
    std::string PluginParamIOFlag;
    std::string PluginParamIODirection;
    std::string PluginParamDescription;
    std::string PluginParamOrdinalPosition;
    std::string PluginParamValueDefault;
    std::string PluginParamValueFormatting;
    std::string PluginParamValueIsNullable;
    std::string PluginParamValueRange;
    std::string PluginParamValueType;
    std::string CustomGatewayEventCode;
    // The catalog event chosen for the parameter by its direction.
    std::shared_ptr<NetworkPluginEventModel> Event;
    // Only when the text carries it.
    std::shared_ptr<NetworkPluginModel> Plugin;
};

// A parameter answer.
struct NetworkPluginParamsModelWrapper {
    std::vector<std::shared_ptr<NetworkPluginParamsModel>> PluginParam;
};

} // namespace PVA::Network
