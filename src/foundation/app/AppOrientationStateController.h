#pragma once

#include "engine/container/Inject.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/states/StateController.h"

#include <optional>

namespace engine {
class Application;
class Scene;
struct Vector2;
} // namespace engine

namespace PVA::Core::Controllers {

// Landscape or portrait, polled from the screen size every frame. The first frame gives the
// screen's orientation silently; every later change is announced by the entered state.
class AppOrientationStateController : public StateController {
public:
    using Inject = engine::Inject<States::AppOrientationState::Factory&, engine::Scene&, engine::Application&>;
    // Lets the screen rotate freely.
    AppOrientationStateController(States::AppOrientationState::Factory& stateFactory, engine::Scene& scene,
                                  engine::Application& application);

    using StateController::SetState;
    // Nothing when that orientation is current already.
    void SetState(States::ApplicationOrientation orientationType);
    States::AppOrientationState* CurrentState() const;

    // P when the screen is at least as high as it is wide (a square counts as portrait), else L.
    static States::ApplicationOrientation CanvasOrientation(engine::Vector2 screenPixels);

protected:
    void Update() override;

private:
    States::AppOrientationState::Factory& stateFactory_;
    engine::Scene& scene_;
    // Absent until the first frame, so an app that starts in landscape gets its state too.
    std::optional<States::ApplicationOrientation> deviceOrientation_;
};

} // namespace PVA::Core::Controllers
