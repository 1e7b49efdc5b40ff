#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class AppSettingsPopupView;

// Builds the app settings window, hidden, under the parent: a title, a row per setting (label on
// the left, its field or switch on the right), the log button and the close button.
class AppSettingsPopupViewBuilder {
public:
    static AppSettingsPopupView& Build(engine::Scene& scene, engine::SceneObject& parent);
};

} // namespace PVA::GUI
