#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ControlPresetsPopupView;

// Builds the presets side panel, hidden, under the parent: a panel down the left edge with its
// title, the two-column grid of items, the close button, and the inactive item template (the
// preview square with the preset's name under it).
class ControlPresetsPopupViewBuilder {
public:
    static ControlPresetsPopupView& Build(engine::Scene& scene, engine::SceneObject& parent);
};

} // namespace PVA::GUI
