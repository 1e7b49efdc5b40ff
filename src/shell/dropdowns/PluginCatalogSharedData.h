#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapper;
class NetworkPluginModel;
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

// What the plugin catalog opens on: nothing chosen yet, a plugin, or one of its parameters.
enum class PluginCatalogSelectorMode : std::int32_t { None = 0, Plugin = 1, PluginParam = 2 };

// The catalog's level: its categories, a category's plugins, a plugin's parameters.
enum class PluginCatalogLevel : std::int32_t { Categories = 0, Plugins = 1, Parameters = 2 };

// A plugin selection in progress: the attribute being linked, where the catalog stands, and what to
// call when a parameter is chosen or the catalog is left.
struct PluginCatalogSharedData {
    PluginCatalogSelectorMode Selector = PluginCatalogSelectorMode::None;
    std::shared_ptr<Core::Models::IAttribute> Attribute;
    std::shared_ptr<Network::NetworkPluginModel> Plugin;
    std::shared_ptr<Network::NetworkPluginParamsModel> PluginParam;
    std::shared_ptr<Network::GatewayParamItemWrapper> ExistingGateway;
    std::function<void(const std::shared_ptr<Network::NetworkPluginParamsModel>&)> OnPluginParameterSelected;
    std::function<void()> OnPluginCatalogExit;
};

} // namespace PVA::GUI
