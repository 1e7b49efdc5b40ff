#pragma once

namespace engine {
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class NavigationDrawerMenuItemView;
class NavigationDrawerUiSettings;

// Builds one drawer row across the top of `content`, hidden: a tappable background, the left
// icon, the label, a switch and a forward arrow at the right edge, and a centred separator line.
class NavigationDrawerMenuItemViewBuilder {
public:
    static NavigationDrawerMenuItemView& Build(engine::Scene& scene, engine::SceneObject& content, const NavigationDrawerUiSettings* settings);
    // A row's 24 dp icon, centred vertically, `inset` in from the left (or, negative, from the right) edge.
    static engine::SvgImage& EdgeIcon(engine::Scene& scene, const char* name, engine::SceneObject& row, float inset);
};

} // namespace PVA::GUI
