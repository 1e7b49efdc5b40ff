/*
 * Keeps a static pointer to the container and lazily looks up the grid helper through it.
 */
#include "app/widgets/GridManager.h"

#include "engine/container/Container.h"
#include "engine/container/ResolveError.h"
#include "presentation/grid/GridHelper.h"

namespace PVA::Core {

void GridManager::SetContainer(engine::Container* container)
{
    container_ = container;
    gHelper_ = nullptr;
}

GUI::GridHelper& GridManager::GridHelper()
{
    if (!gHelper_) {
        if (!container_) {
            throw engine::ResolveError("GridManager has no container to resolve GridHelper from");
        }
        // Only the address is cached, so the helper must stay alive until SetContainer is called
        // again.
        gHelper_ = &container_->Resolve<GUI::GridHelper>();
    }
    return *gHelper_;
}

} // namespace PVA::Core
