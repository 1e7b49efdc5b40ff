/*
 * Announces orientation changes and builds the state object for an orientation. The enter argument
 * is the link to the controller, which passes the state being replaced.
 */
#include "foundation/app/AppOrientationState.h"

#include "foundation/app/AppLandscapeOrientationState.h"
#include "foundation/app/AppPortraitOrientationState.h"
#include "foundation/events/catalogue/AppEvents.h"

namespace PVA::Core::States {

void AppOrientationState::OnStateEnter(const std::any& args)
{
    // The any must hold exactly a const AppOrientationState*: any_cast does not convert, so a
    // non-const pointer or an empty any gives nullptr and no event is sent.
    const auto* previous = std::any_cast<const AppOrientationState*>(&args);
    if (previous == nullptr || *previous == nullptr) {
        return;
    }
    Signals::AppOrientationStateChangedEvent::Invoke(Signals::AppOrientationStateChangedEvent::SignalData(
        ApplicationOrientationStateType(), (*previous)->ApplicationOrientationStateType()));
}

std::unique_ptr<AppOrientationState> AppOrientationState::CustomFactory::Create(ApplicationOrientation orientation)
{
    if (orientation == ApplicationOrientation::P) {
        return std::make_unique<AppPortraitOrientationState>();
    }
    return std::make_unique<AppLandscapeOrientationState>();
}

} // namespace PVA::Core::States
