#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ControlPresetsPopupView;

// Builds the presets popup, hidden, under the parent, in two windows: a panel down the left edge
// for landscape and a sheet along the bottom for portrait, each with its title, group tabs, the
// list of items scrolling sideways, the refresh mark, the close button and the inactive item
// template (the preview square with the preset's name under it).
class ControlPresetsPopupViewBuilder {
public:
    static ControlPresetsPopupView& Build(engine::Scene& scene, engine::SceneObject& parent);
};

} // namespace PVA::GUI
