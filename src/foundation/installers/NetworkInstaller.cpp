#include "foundation/installers/NetworkInstaller.h"

#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "link/device/DeviceFacts.h"
#include "network/ActionCommandParser.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkController.h"
#include "network/SuccessConnectionInfoSaver.h"
#include "network/states/NetworkConnectionStateController.h"
#include "plugins/GatewayLifeTimeController.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/UiVersionService.h"

namespace PVA::Installers {

void NetworkInstaller::InstallBindings(engine::Container& container)
{
    // Built at start, so it hears a lost link.
    container.Bind<Network::GatewayLifeTimeController>().AsSingle().NonLazy();
    container.Bind<Network::GatewayParamValidator>().AsSingle();
    container.Bind<Network::ActionCommandParser>()
        .FromMethod<Network::ActionCommandParser>([](engine::Container&) {
            return std::make_shared<Network::ActionCommandParser>([](const Network::GatewayParamItemWrapper& gateway) {
                return gateway.GetContextMenuType() == Network::GatewayContextMenuType::Remote ? std::nullopt
                                                                                              : std::optional<std::string>(gateway.Value());
            });
        })
        .AsSingle()
        .NonLazy();
    // Each of these is built on the one before it.
    container.BindInterfacesAndSelfTo<Network::NetworkConnectionStateController>().AsSingle().NonLazy();
    const std::filesystem::path folder = settingsFolder_;
    container.BindInterfacesAndSelfTo<Network::NetworkController>()
        .FromMethod<Network::NetworkController>([folder](engine::Container& c) {
            auto& settings = c.Resolve<NetworkInstallerSettings>();
            auto& scheduler = c.Resolve<engine::Scheduler>();
            return std::make_shared<Network::NetworkController>(Network::NetworkController::Link{scheduler,
                c.Resolve<engine::PreferenceStore>(), settings,
                Network::NetworkFactorySettings::Read(folder / (settings.NetworkFactoryTemplate + ".json")),
                NetworkCore::DeviceFacts::Read(scheduler.Clock()).deviceUniqueId, Network::UiVersionService::UiVersion(),
                [&c] { return &c.Resolve<Core::Services::IPreloader>(Core::Services::PreloaderType::Pvw); }});
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::NetworkConnectionController>()
        .FromMethod<Network::NetworkConnectionController>([](engine::Container& c) {
            return std::make_shared<Network::NetworkConnectionController>(c.Resolve<Network::NetworkController>(),
                c.Resolve<NetworkInstallerSettings>(), c.Resolve<Network::NetworkConnectionStateController>(),
                c.Resolve<engine::PreferenceStore>(), c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::SuccessConnectionInfoSaver>()
        .FromMethod<Network::SuccessConnectionInfoSaver>([](engine::Container& c) {
            return std::make_shared<Network::SuccessConnectionInfoSaver>(c.Resolve<Network::NetworkController>(),
                c.Resolve<Network::NetworkConnectionStateController>(), c.Resolve<engine::PreferenceStore>());
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
