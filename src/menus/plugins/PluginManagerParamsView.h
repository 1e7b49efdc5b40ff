#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class INetworkPluginEntity;
class NetworkPluginCatalogService;
} // namespace PVA::Network

namespace PVA::GUI {

class Button;
class DropdownInputListItem;
class MaterialDropdownList;
class UiLabel;

// The details of one plugin parameter in the plugin manager and the choice of its gateway event
// among the catalog's events of the parameter's direction. Main thread only.
class PluginManagerParamsView final : public engine::Component {
public:
    using Entity = std::shared_ptr<Network::INetworkPluginEntity>;

    PluginManagerParamsView() = default;
    // A copy of the authored parts only.
    PluginManagerParamsView(const PluginManagerParamsView& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PluginManagerParamsView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Hidden for anything but a plugin parameter.
    void Initialize(Entity entity, std::shared_ptr<Core::Models::IAttribute> selectedAttribute, Network::NetworkPluginCatalogService* pluginCatalogService);
    // Every text of the view, inactive ones included, found on the first call.
    const std::vector<engine::Handle<engine::Text>>& Labels();
    void SetFontSize(float) {}

    engine::Handle<UiLabel> Direction;
    engine::Handle<UiLabel> Action;
    engine::Handle<UiLabel> Type;
    engine::Handle<UiLabel> Mandatory;
    engine::Handle<UiLabel> DefaultValue;
    engine::Handle<UiLabel> Trigger;
    engine::Handle<MaterialDropdownList> EventDropdown;
    engine::Handle<DropdownInputListItem> DropdownTemplateItem;
    engine::Handle<Button> Link;
    engine::Handle<Button> Preview;
    engine::Color Linked;
    engine::Color UnLinked;

private:
    bool IsLinked() const;
    void FillEvents();

    Entity entity_;
    std::shared_ptr<Core::Models::IAttribute> selectedAttribute_;
    Network::NetworkPluginCatalogService* pluginCatalogService_ = nullptr;
    std::optional<std::vector<engine::Handle<engine::Text>>> labels_;
    engine::Subscription eventChosen_;
};

} // namespace PVA::GUI
