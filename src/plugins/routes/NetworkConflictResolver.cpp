#include "plugins/routes/NetworkConflictResolver.h"

#include "engine/container/ResolveError.h"
#include "foundation/app/AppModeType.h"
#include "foundation/states/StateManager.h"

namespace PVA::Services {

bool NetworkConflictResolver::CanReceiveLayout()
{
    try {
        return PVA::Core::StateManager::AppModeStateType() == PVA::Core::States::AppModeType::View;
    } catch (const engine::ResolveError&) {
        // No composition yet: there is no app mode either.
        return false;
    }
}

} // namespace PVA::Services
