#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class HiddenControlsPopupView;

// Builds the hidden controls window, hidden, under the parent: a title, the grid of cells (three
// across, each a preview square with its "Show" button under it), the close button, and the
// inactive cell template.
class HiddenControlsPopupViewBuilder {
public:
    static HiddenControlsPopupView& Build(engine::Scene& scene, engine::SceneObject& parent);
};

} // namespace PVA::GUI
