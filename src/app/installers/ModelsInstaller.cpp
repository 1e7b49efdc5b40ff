#include "app/installers/ModelsInstaller.h"

#include "engine/container/Container.h"
#include "model/controls/ControlFilter.h"

namespace PVA::Installers {

void ModelsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<Core::Models::ControlFilter>().To<Core::Models::ControlFilter>().AsTransient();
}

} // namespace PVA::Installers
