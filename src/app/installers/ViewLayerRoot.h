#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Installers {

// The group object the app's view layers and loading indicators are placed under.
class ViewLayerRoot {
public:
    static constexpr const char* GroupName = "CanvasContext";

    // The scene's "CanvasContext" object, created on first use: under the first root object that
    // holds a canvas (the app's drawing root), or, when the scene has none, as a root canvas of its
    // own so what is placed under it is still drawn. It fills its parent.
    static engine::SceneObject& GetCanvasContext(engine::Scene& scene);
};

} // namespace PVA::Installers
