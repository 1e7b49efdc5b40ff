#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class NavigationDrawerMenuItemView;
class NavigationDrawerUiSettings;

// Builds one drawer row across the top of `content`, hidden: a tappable background, the left
// icon, the label, a switch and a forward arrow at the right edge, and a centred separator line.
class NavigationDrawerMenuItemViewBuilder {
public:
    static NavigationDrawerMenuItemView& Build(engine::Scene& scene, engine::SceneObject& content, const NavigationDrawerUiSettings* settings);
};

} // namespace PVA::GUI
