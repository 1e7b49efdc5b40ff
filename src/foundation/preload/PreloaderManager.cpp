/*
 * Keeps one process-wide container pointer, not owned, and resolves the local preloader through
 * it.
 */
#include "foundation/preload/PreloaderManager.h"

#include "engine/container/Container.h"
#include "foundation/preload/GuiLocalPreloader.h"

namespace PVA::Core::Services {

namespace {

engine::Container* container = nullptr;

} // namespace

void PreloaderManager::SetContainer(engine::Container* value) { container = value; }

engine::Container* PreloaderManager::Container() { return container; }

GuiLocalPreloader* PreloaderManager::GetLocalPreloader()
{
    if (!container) {
        return nullptr;
    }
    // The pointer cast gives null when the binding is another kind of IPreloader, so callers must
    // expect null even with a container set.
    return dynamic_cast<GuiLocalPreloader*>(&container->Resolve<IPreloader>(PreloaderType::GuiLocal));
}

} // namespace PVA::Core::Services
