#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class AppIconPickerMenuUiSettings;
class AppIconPickerMenuView;

// Builds the icon picker's sheet, hidden off the right edge below the action bar: its scroll area
// and grid content, the icon view the grid's views are copied from, a row of palette swatches along
// its bottom and the clipboard images' panel.
class AppIconPickerMenuViewBuilder {
public:
    static AppIconPickerMenuView& Build(engine::Scene& scene, engine::SceneObject& parent, float actionBarHeight, float screenWidth,
                                        const AppIconPickerMenuUiSettings& settings);
};

} // namespace PVA::GUI
