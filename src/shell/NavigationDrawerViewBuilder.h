#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace PVA::GUI {

class GUIView;
class NavigationDrawerUiSettings;
class NavigationDrawerView;

// Builds the drawer under the GUI layer, closed: the screen blocker across the layer and the panel
// at its left edge, both between the theme's top and bottom margins, the panel in the theme's
// width and colour (without a theme: no margins, 300 units wide, dark grey).
class NavigationDrawerViewBuilder {
public:
    static NavigationDrawerView& Build(engine::Scene& scene, GUIView& layer, const NavigationDrawerUiSettings* settings);
};

} // namespace PVA::GUI
