#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shell/images/ImageProvider.h"

#include <memory>

namespace engine {
class Image;
class Scene;
class SceneObject;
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
class UiLabel;

// The title row of the plugin manager: the back and forward buttons, the open entity's picture
// and its name. Main thread only.
class PluginManagerHeaderView final : public engine::Component {
public:
    using Entity = std::shared_ptr<Network::INetworkPluginEntity>;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PluginManagerHeaderView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // The row under the parent; its title colour now is the one every Initialize restores.
    static PluginManagerHeaderView& Build(engine::Scene& scene, engine::SceneObject& parent);

    // `sprites` loads the picture file the image provider names.
    void Initialize(Entity entity, const ImageProvider* imageProvider, std::shared_ptr<Core::Models::IAttribute> selectedAttribute,
                    Network::NetworkPluginCatalogService* pluginCatalogService, SpriteSource sprites = {});

    engine::Handle<Button> Back;
    engine::Handle<Button> Forward;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Image> BackImg;
    engine::Handle<UiLabel> Content;

private:
    void Show(const std::string& title, const std::optional<std::string>& picture);

    engine::Color titleColor_;
    Entity entity_;
    const ImageProvider* imageProvider_ = nullptr;
    std::shared_ptr<Core::Models::IAttribute> selectedAttribute_;
    Network::NetworkPluginCatalogService* pluginCatalogService_ = nullptr;
    SpriteSource sprites_;
};

} // namespace PVA::GUI
