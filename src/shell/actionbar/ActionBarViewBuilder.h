#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace PVA::GUI {

class ActionBarView;
class GUIView;

// Builds the action bar across the top of the GUI layer: its background and one component view
// per component type, the icon buttons and the title bound to the layer's click handlers. The
// controller sizes, places and colours them.
class ActionBarViewBuilder {
public:
    static ActionBarView& Build(engine::Scene& scene, GUIView& layer);
};

} // namespace PVA::GUI
