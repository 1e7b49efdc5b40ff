#pragma once

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class NetworkPluginCatalogService;
class NetworkPluginParamsModel;
class PluginLinkRequests;

// Links an attribute to a built-in plugin parameter, or, when that link exists, writes the
// attribute's value into its gateway (no route request for a value).
class PluginParametersSetter {
public:
    static void SetPluginParams(const Core::Models::IAttribute& attribute, const std::shared_ptr<Core::Models::ControlModel>& control,
                                const NetworkPluginParamsModel* pluginParam, const std::string& pluginParamUid,
                                const NetworkPluginCatalogService& catalog, PluginLinkRequests* links);
};

} // namespace PVA::Network
