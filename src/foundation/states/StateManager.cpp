/*
 * Hands out state controllers from one shared container and reads the kind of their current state.
 * The accessors here go through Get, which caches one pointer per controller type and resolves
 * again once the generation has moved on. The kind queries pass an accessor's result to KindOf. A
 * container must be set before the first accessor call.
 */
#include "foundation/states/StateManager.h"

#include "engine/container/ResolveError.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/AppStateController.h"

#include <string>

namespace PVA::Core {

void StateManager::SetContainer(engine::Container* container)
{
    container_ = container;
    // Outdates the caches of all types at once without listing them: a pointer cached at
    // generation 2 no longer matches 3, so the next Get resolves again, even when the same
    // container is set twice.
    ++generation_;
}

engine::Container& StateManager::RequireContainer(const MerrowinLab::Utils::TypeIdentity& wanted)
{
    if (container_ == nullptr) {
        throw engine::ResolveError("StateManager has no container to resolve " + std::string(wanted.Name));
    }
    return *container_;
}

Controllers::AppStateController& StateManager::AppStateController() { return Get<Controllers::AppStateController>(); }

Controllers::AppModeStateController& StateManager::AppModeStateController()
{
    return Get<Controllers::AppModeStateController>();
}

Controllers::AppOrientationStateController& StateManager::AppOrientationStateController()
{
    return Get<Controllers::AppOrientationStateController>();
}

std::optional<States::AppModeType> StateManager::AppModeStateType()
{
    // Gives no value when the current state is null or not an AppModeState, because the
    // dynamic_cast in KindOf then yields null.
    return KindOf<States::AppModeState>(&AppModeStateController());
}

std::optional<States::ApplicationStateType> StateManager::GetApplicationStateType()
{
    return KindOf<States::ApplicationState>(&AppStateController());
}

std::optional<States::ApplicationOrientation> StateManager::GetAppOrientation()
{
    return KindOf<States::AppOrientationState>(&AppOrientationStateController());
}

} // namespace PVA::Core
