#include "app/installers/DynamicControlsInstaller.h"

#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/ILogger.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlModel.h"
#include "plugins/IAttributeValueCommands.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/ControlFacadeFactory.h"
#include "runtime/dynamic/CloneableControlAttributeChangeHandler.h"
#include "runtime/dynamic/ClusterDataUpdater.h"
#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"
#include "runtime/dynamic/DynamicClusterGridLayout.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlAttributeManager.h"
#include "runtime/dynamic/DynamicControlCloner.h"
#include "runtime/dynamic/DynamicControlDeleteSystem.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"
#include "runtime/dynamic/RawDataMerger.h"

#include <algorithm>
#include <memory>

namespace PVA::Installers {

namespace {

using namespace PVA::Control::Dynamic;

// Some plugin link of the control belongs to the clipboard plugin.
bool HasClipboardLinks(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    const auto* links = Network::NetworkPluginCatalogService::Instance();
    if (!links || !control) {
        return false;
    }
    const auto list = links->GetExistingControlLinks(control->Uid());
    return std::any_of(list.begin(), list.end(),
                       [](const auto& link) { return link.PluginUid == DynamicControlRawDataReceiver::ClipboardPluginUid; });
}

} // namespace

void DynamicControlsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DynamicControlRawDataStorage>()
        .FromMethod<DynamicControlRawDataStorage>([](engine::Container& c) {
            const auto limit = c.Resolve<ServicesInstallerSettings>().DynamicRawDataQueueLimit;
            return std::make_shared<DynamicControlRawDataStorage>(static_cast<std::size_t>(std::max(1, limit)));
        })
        .AsSingle();
    container.Bind<DynamicControlRawDataReceiver>()
        .FromMethod<DynamicControlRawDataReceiver>([](engine::Container& c) {
            return std::make_shared<DynamicControlRawDataReceiver>(c.Resolve<DynamicControlRawDataStorage>(), HasClipboardLinks);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<DynamicClusterLifeCycleHandler>().AsSingle();
    container.Bind<DynamicClusterGridLayout>().AsSingle();
    container.Bind<DynamicControlDeleteSystem>()
        .FromMethod<DynamicControlDeleteSystem>([](engine::Container& c) {
            auto& lifeCycle = c.Resolve<DynamicClusterLifeCycleHandler>();
            return std::make_shared<DynamicControlDeleteSystem>(
                c.Resolve<Core::Services::ILogger>(), [&lifeCycle](DynamicControlCluster& cluster) { lifeCycle.DisposeAndRemoveCluster(cluster); },
                c.Resolve<DynamicClusterGridLayout>());
        })
        .AsSingle();
    container.Bind<DynamicClusterDataRemoveSystem>()
        .FromMethod<DynamicClusterDataRemoveSystem>([](engine::Container& c) {
            return std::make_shared<DynamicClusterDataRemoveSystem>(c.Resolve<DynamicControlDeleteSystem>(), c.Resolve<Core::Services::ILogger>());
        })
        .AsSingle();
    container.Bind<DynamicControlCloner>()
        .FromMethod<DynamicControlCloner>([](engine::Container& c) {
            const auto& settings = c.Resolve<ServicesInstallerSettings>();
            DynamicControlCloner::Jobs jobs{&c.Resolve<engine::Scheduler>(), c.TryResolve<GUI::ControlFacadeFactory>(),
                                            {settings.DynamicChildSuffix, settings.DynamicTargetSuffix}};
            return std::make_shared<DynamicControlCloner>(c.Resolve<DynamicClusterLifeCycleHandler>(), c.Resolve<DynamicClusterGridLayout>(),
                                                          std::move(jobs));
        })
        .AsSingle();
    container.Bind<ClusterDataUpdater>()
        .FromMethod<ClusterDataUpdater>([](engine::Container& c) {
            return std::make_shared<ClusterDataUpdater>(c.Resolve<DynamicControlDeleteSystem>(), c.Resolve<DynamicControlCloner>());
        })
        .AsSingle();
    container.Bind<RawDataMerger>()
        .FromMethod<RawDataMerger>([](engine::Container& c) {
            return std::make_shared<RawDataMerger>(c.Resolve<engine::Scheduler>(), c.Resolve<ClusterDataUpdater>(),
                                                   c.Resolve<DynamicControlRawDataStorage>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<DynamicControlManager>()
        .FromMethod<DynamicControlManager>([](engine::Container& c) {
            return std::make_shared<DynamicControlManager>(c.Resolve<DynamicControlRawDataStorage>(), c.Resolve<DynamicControlRawDataReceiver>(),
                                                           c.Resolve<DynamicClusterDataRemoveSystem>(),
                                                           c.Resolve<DynamicClusterLifeCycleHandler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<CloneableControlAttributeChangeHandler>()
        .FromMethod<CloneableControlAttributeChangeHandler>([](engine::Container& c) {
            return std::make_shared<CloneableControlAttributeChangeHandler>(c.Resolve<DynamicClusterLifeCycleHandler>(),
                                                                            c.Resolve<DynamicClusterDataRemoveSystem>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<DynamicControlAttributeManager>()
        .FromMethod<DynamicControlAttributeManager>([](engine::Container& c) {
            return std::make_shared<DynamicControlAttributeManager>(c.Resolve<Network::IAttributeValueCommands>(),
                                                                    [] { return Core::StateManager::AppModeStateType(); });
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
