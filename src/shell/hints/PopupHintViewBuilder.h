#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class PopupHintUiSettings;
class PopupHintView;

// Builds the popup hint's panel under `parent`, hidden: anchored at the top centre, its title along
// the top and its message along the bottom; the theme places and styles them on first use.
class PopupHintViewBuilder {
public:
    static PopupHintView& Build(engine::Scene& scene, engine::SceneObject& parent, const PopupHintUiSettings* settings);
};

} // namespace PVA::GUI
