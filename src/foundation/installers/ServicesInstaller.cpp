#include "foundation/installers/ServicesInstaller.h"

#include "engine/container/Container.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/editing/ToggleAttributeService.h"
#include "foundation/logging/ILogger.h"
#include "foundation/power/IRenderingOptimization.h"
#include "menus/SettingsMenu.h"
#include "foundation/logging/LoggerType.h"
#include "foundation/logging/NetworkLogger.h"
#include "foundation/logging/PvwLogCacheService.h"
#include "link/device/DeviceFacts.h"
#include "model/presets/ControlPresetsProvider.h"
#include "network/HttpsLogService.h"

namespace PVA::Installers {

void ServicesInstaller::InstallBindings(engine::Container& container)
{
    using Core::Services::LoggerType;
    container.Bind<Network::HttpsLogService>()
        .FromMethod<Network::HttpsLogService>([](engine::Container& c) {
            auto& clock = c.Resolve<engine::IClock>();
            return std::make_shared<Network::HttpsLogService>(clock, NetworkCore::DeviceFacts::Read(clock).deviceUniqueId,
                c.Resolve<Core::Services::NetworkLogger>(LoggerType::Network));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<User::UserAccountData>()
        .FromMethod<User::UserAccountData>([](engine::Container& c) {
            auto& power = c.Resolve<Core::Services::IRenderingOptimization>();
            return std::make_shared<User::UserAccountData>(
                c.TryResolve<GUI::SettingsMenu>(), [&power](float seconds) { power.SetInactivityDuration(seconds); });
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::PvwLogCacheService>()
        .FromMethod<Core::PvwLogCacheService>([](engine::Container& c) {
            return std::make_shared<Core::PvwLogCacheService>(c.Resolve<Core::Services::ILogger>(), c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Services::ToggleAttributeService>().To<Core::Services::ToggleAttributeService>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Utils::IconsBundleProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Core::Services::ControlPresetsProvider>().AsSingle().NonLazy();
}

} // namespace PVA::Installers
