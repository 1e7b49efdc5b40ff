#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Scene;
class ScrollRect;
class SceneObject;
struct Sprite;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;

// One row of a plugin list: its ground, its icon, a one-line text inside a sideways scroll view,
// the row's own button and the forward button at its end.
class PluginScrollItemView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PluginScrollItemView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // The row, hidden, under the parent: icon on the left, the text, the forward arrow. `icon` is
    // the row's own picture, which category rows keep (none: a plain square).
    static PluginScrollItemView& Build(engine::Scene& scene, engine::SceneObject& parent, std::shared_ptr<const engine::Sprite> icon = nullptr);

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Img;
    engine::Handle<UiLabel> Content;
    engine::Handle<Button> Body;
    engine::Handle<Button> Forward;
    engine::Handle<engine::ScrollRect> ScrollRect;
};

} // namespace PVA::GUI
