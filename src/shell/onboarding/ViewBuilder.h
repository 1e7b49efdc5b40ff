#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {
class BarIconLoader;
} // namespace PVA::GUI

namespace PVA::GUI::Onboarding {

class View;

// Builds the onboarding panel over the whole of `parent`, hidden until its rule shows it: three
// slides, each a picture, a title, a text and the button that moves on ("NEXT", and on the last
// slide "GET STARTED").
class ViewBuilder {
public:
    static View& Build(engine::Scene& scene, engine::SceneObject& parent, BarIconLoader* icons);
};

} // namespace PVA::GUI::Onboarding
