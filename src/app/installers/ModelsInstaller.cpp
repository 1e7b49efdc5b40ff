#include "app/installers/ModelsInstaller.h"

#include "engine/container/Container.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/DefaultControlModel.h"

namespace PVA::Installers {

namespace {

std::shared_ptr<Core::Models::DefaultControlModel> NewDefaultControl(engine::Container&)
{
    return Core::Models::ControlModel::Make<Core::Models::DefaultControlModel>();
}

} // namespace

void ModelsInstaller::InstallBindings(engine::Container& container)
{
    using namespace Core::Models;
    // Control models.
    container.Bind<ControlFilter>().To<ControlFilter>().AsTransient();
    container.Bind<IEntityWithProperties>().FromMethod<DefaultControlModel>(&NewDefaultControl).AsTransient();
    // Grid models.
    container.Bind<ControlModel>().FromMethod<DefaultControlModel>(&NewDefaultControl).AsTransient();
}

} // namespace PVA::Installers
