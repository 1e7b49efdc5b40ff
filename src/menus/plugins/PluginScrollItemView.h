#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Scene;
class ScrollRect;
class SceneObject;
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

    // The row, hidden, under the parent: icon on the left, the text, the forward arrow.
    static PluginScrollItemView& Build(engine::Scene& scene, engine::SceneObject& parent);

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Img;
    engine::Handle<UiLabel> Content;
    engine::Handle<Button> Body;
    engine::Handle<Button> Forward;
    engine::Handle<engine::ScrollRect> ScrollRect;
};

} // namespace PVA::GUI
