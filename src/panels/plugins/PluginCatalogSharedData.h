#pragma once

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IEntityModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {
class INetworkPluginEntity;
class NetworkPluginModel;
} // namespace PVA::Network

namespace PVA::GUI {

// What the catalog is opened to choose.
enum class PluginCatalogSelectorMode : int { None = 0, Plugin = 1, PluginParam = 2 };

// The hand-off from the plugin selector to the catalog menu, kept while the catalog is open. The
// target is a control or a widget.
struct PluginCatalogSharedData {
    PluginCatalogSelectorMode Selector = PluginCatalogSelectorMode::None;
    std::shared_ptr<Core::Models::IAttribute> Attribute;
    std::shared_ptr<Network::NetworkPluginModel> Plugin;
    std::function<void(std::shared_ptr<Network::INetworkPluginEntity>)> OnPluginParameterSelected;
    std::function<void()> OnPluginCatalogExit;
    std::shared_ptr<Core::Models::ControlModel> Control;
    std::shared_ptr<Core::Models::IWidget> Widget;

    std::shared_ptr<Core::Models::IEntityModel> GetTarget() const;
    // Whether the attribute is linked as an array: a control inside a cloneable one is.
    bool IsAttributeArrayType() const;
};

} // namespace PVA::GUI
