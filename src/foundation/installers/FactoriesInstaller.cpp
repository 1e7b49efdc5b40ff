#include "foundation/installers/FactoriesInstaller.h"

#include "editor/states/AppModeStateCustomFactory.h"
#include "engine/container/Container.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/ApplicationState.h"

namespace PVA::Installers {

void FactoriesInstaller::InstallBindings(engine::Container& container)
{
    using namespace Core::States;
    container.BindFactory<ApplicationState::Factory>().FromFactory<ApplicationState::CustomFactory>();
    container.BindFactory<AppOrientationState::Factory>().FromFactory<AppOrientationState::CustomFactory>();
    container.BindFactory<AppModeState::Factory>().FromFactory<AppModeState::CustomFactory>();
}

} // namespace PVA::Installers
