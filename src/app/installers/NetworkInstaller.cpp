#include "app/installers/NetworkInstaller.h"

#include "engine/container/Container.h"
#include "network/NetworkController.h"
#include "plugins/GatewayLifeTimeController.h"
#include "plugins/GatewayParamValidator.h"

namespace PVA::Installers {

void NetworkInstaller::InstallBindings(engine::Container& container)
{
    // Built at start, so it hears a lost link.
    container.Bind<Network::GatewayLifeTimeController>().AsSingle().NonLazy();
    container.Bind<Network::GatewayParamValidator>().AsSingle();
    container.BindInterfacesAndSelfTo<Network::NetworkController>().AsSingle();
}

} // namespace PVA::Installers
