/*
 * Polls the screen size and keeps the orientation state in step with it. Update reduces the size
 * to P or L and goes on to SetState only when that differs from the last polled value. SetState
 * then builds the new state and hands it the old one, from which the entered state makes its
 * announcement.
 */
#include "foundation/app/AppOrientationStateController.h"

#include "engine/loop/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vector2.h"

#include <any>

namespace PVA::Core::Controllers {

using States::ApplicationOrientation;
using States::AppOrientationState;

AppOrientationStateController::AppOrientationStateController(AppOrientationState::Factory& stateFactory,
                                                             engine::Scene& scene, engine::Application& application)
    : stateFactory_(stateFactory), scene_(scene)
{
    application.SetScreenOrientation(engine::Application::ScreenOrientation::AutoRotation);
    application.SetAllowedRotations(engine::Application::Rotations{});
}

ApplicationOrientation AppOrientationStateController::CanvasOrientation(engine::Vector2 screenPixels)
{
    return screenPixels.y >= screenPixels.x ? ApplicationOrientation::P : ApplicationOrientation::L;
}

void AppOrientationStateController::Update()
{
    const ApplicationOrientation orientation = CanvasOrientation(scene_.ScreenSize());
    // An absent value equals no orientation, so the first call always passes. The comparison is
    // with the last polled value, not the current state: a state set through SetState stays until
    // the screen itself turns.
    if (deviceOrientation_ == orientation) {
        return;
    }
    deviceOrientation_ = orientation;
    SetState(orientation);
}

void AppOrientationStateController::SetState(ApplicationOrientation orientationType)
{
    const AppOrientationState* current = CurrentState();
    if (current != nullptr && current->ApplicationOrientationStateType() == orientationType) {
        return;
    }
    std::any previous;
    // With no current state the any stays empty, which keeps the first entry silent. A null
    // pointer is not stored.
    if (current != nullptr) {
        previous = current;
    }
    StateController::SetState(stateFactory_.Create(orientationType), previous);
}

AppOrientationState* AppOrientationStateController::CurrentState() const
{
    // Null when there is no state or it is not an orientation state.
    return dynamic_cast<AppOrientationState*>(StateController::CurrentState());
}

} // namespace PVA::Core::Controllers
