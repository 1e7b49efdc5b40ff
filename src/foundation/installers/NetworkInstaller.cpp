#include "foundation/installers/NetworkInstaller.h"

#include "engine/container/Container.h"
#include "network/NetworkController.h"

namespace PVA::Installers {

void NetworkInstaller::InstallBindings(engine::Container& container)
{
    container.BindInterfacesAndSelfTo<Network::NetworkController>().AsSingle();
}

} // namespace PVA::Installers
