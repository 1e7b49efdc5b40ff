#pragma once

#include "plugins/catalog/NetworkPluginEntity.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace PVA::Network {

class NetworkPluginParamsModel;
class NetworkServiceModel;

// A desktop plugin. Its parameters come later, plugin by plugin.
class NetworkPluginModel : public NetworkPluginEntity {
public:
    using ParamVector = std::vector<std::shared_ptr<NetworkPluginParamsModel>>;

    NetworkPluginModel() { SetNetworkPluginEntityType(NetworkPluginEntityType::Plugin); }
    std::string GetName() const override { return PluginNameWithIO; }
    std::string GetDescription() const override { return PluginDescription; }

    PluginParamDirection PluginDirection() const { return GetDirection(AvailableDirectionFlag); }
    void AddParamTypeFilter(const std::string& type, PluginParamDirection direction);
    // Some value type the plugin exchanges in that direction holds one of the types (by
    // substring), in array form for isArray.
    bool ContainsType(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const;
    // ContainsType, and the plugin goes that way (or both ways).
    bool IsValid(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const;
    // The parameters with a direction; empty until the first answer.
    ParamVector GetParams() const;
    // The parameters of that exact type (array types: containing it) that go that way.
    ParamVector GetParams(const std::string& type, bool isArray, PluginParamDirection direction) const;

    std::string PluginUID;
    std::string ServiceUID;
    std::string PluginName;
    // The gateway's OS-interface text.
    std::string PluginNameInternal;
    std::string PluginDescription;
    // The display name, and what name search looks at.
    std::string PluginNameWithIO;
    std::string PluginStateCode;
    std::string PluginTechnologyName;
    std::string PluginEffectiveFromUTC;
    std::string AvailableDirectionFlag;

    std::shared_ptr<NetworkServiceModel> Service;
    std::map<PluginParamDirection, std::vector<std::string>> PluginParamValueTypes;
    // None until the first parameter answer.
    std::optional<ParamVector> Params;
};

} // namespace PVA::Network
