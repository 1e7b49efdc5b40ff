/*
 * Binds the chain that takes raw data from a queue to cloned controls, through factory functions
 * that resolve their own collaborators. The receiver, the merger, the manager and the clipboard
 * filter are given one raw data storage, and the merger works through the cluster updater, which
 * gets the delete system and the cloner. Cloning, deleting and attribute changes are all given the
 * same life cycle handler. AsSingle carries this sharing: with separate instances the receiver
 * would fill a queue that the merger does not read. NonLazy marks the parts that have to work from
 * the start, without waiting for a first request.
 */
#include "app/installers/DynamicControlsInstaller.h"

#include "app/editing/ClusterRedrawTrigger.h"

#include "editor/controllers/GridController.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/logging/ILogger.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlModel.h"
#include "plugins/IAttributeValueCommands.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/grid/GridHelper.h"
#include "runtime/clipboard/AppFilterDataManager.h"
#include "runtime/clipboard/ClipboardFilteringHandler.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"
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

using namespace PVA::Control::Dynamic;

// A factory builds what it needs by resolving it, so asking for RawDataMerger also brings up the
// storage, the updater, the delete system and the cloner. A new dependency must not close a circle
// among these factories, because neither side could then be finished first.
void DynamicControlsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<DynamicControlRawDataStorage>()
        .FromMethod<DynamicControlRawDataStorage>([](engine::Container& c) {
            const auto limit = c.Resolve<ServicesInstallerSettings>().DynamicRawDataQueueLimit;
            // The limit is a signed setting and the queue's size is unsigned, so it is raised to
            // at least 1 before the cast. A setting of 0 or -5 gives a queue of 1; cast directly,
            // -5 would turn into an enormous size.
            return std::make_shared<DynamicControlRawDataStorage>(static_cast<std::size_t>(std::max(1, limit)));
        })
        .AsSingle();
    container.Bind<DynamicControlRawDataReceiver>()
        .FromMethod<DynamicControlRawDataReceiver>([](engine::Container& c) {
            // HasClipboardLinks is named through its class, so the receiver needs no
            // ClipboardLayoutManager instance and does not pull one in while it is being built.
            return std::make_shared<DynamicControlRawDataReceiver>(c.Resolve<DynamicControlRawDataStorage>(), Clipboard::ClipboardLayoutManager::HasClipboardLinks);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<DynamicClusterLifeCycleHandler>().AsSingle();
    container.Bind<DynamicClusterGridLayout>().AsSingle();
    container.Bind<Clipboard::ClipboardLayoutManager>()
        .FromMethod<Clipboard::ClipboardLayoutManager>(
            [](engine::Container& c) { return std::make_shared<Clipboard::ClipboardLayoutManager>(c.Resolve<DynamicClusterGridLayout>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<DynamicControlDeleteSystem>()
        .FromMethod<DynamicControlDeleteSystem>([](engine::Container& c) {
            auto& lifeCycle = c.Resolve<DynamicClusterLifeCycleHandler>();
            // The delete system gets disposal as a callback and so does not depend on the
            // handler's type. The reference in the callback holds because the handler is a single
            // instance kept by the container.
            return std::make_shared<DynamicControlDeleteSystem>(
                c.Resolve<Core::Services::ILogger>(), [&lifeCycle](DynamicControlCluster& cluster) { lifeCycle.DisposeAndRemoveCluster(cluster); },
                c.Resolve<Clipboard::ClipboardLayoutManager>());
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
            // The scheduler has to be bound, whereas the facade factory and the grid objects set
            // below may be null. The cloner therefore has to be given jobs that can lack a facade
            // factory, a grid or a refresher.
            DynamicControlCloner::Jobs jobs{&c.Resolve<engine::Scheduler>(), c.TryResolve<GUI::ControlFacadeFactory>(),
                                            {settings.DynamicChildSuffix, settings.DynamicTargetSuffix}};
            jobs.Settings.Grid = c.TryResolve<GUI::GridHelper>();
            jobs.Settings.Refresher = c.TryResolve<Core::Controllers::GridController>();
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
            // No other factory here resolves the merger, so without NonLazy the queue would fill
            // and the merger would not come into being.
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
    container.Bind<Clipboard::AppFilterDataManager>()
        .FromMethod<Clipboard::AppFilterDataManager>([](engine::Container& c) {
            // Resolved outside the callback, so the manager exists before the filter manager that
            // calls it. The filter manager reads the shared storage itself, but removing a
            // cluster's data goes through the manager.
            auto& manager = c.Resolve<DynamicControlManager>();
            return std::make_shared<Clipboard::AppFilterDataManager>(
                c.Resolve<DynamicControlRawDataStorage>(), [&manager](const auto& cluster) { manager.RemoveDynamicControlData(cluster); });
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Clipboard::ClipboardFilteringHandler>()
        .FromMethod<Clipboard::ClipboardFilteringHandler>([](engine::Container& c) {
            auto& manager = c.Resolve<DynamicControlManager>();
            // Both lookups are functions, asked at the time of filtering, so a switch of mode
            // after start is seen. While no mode is set the comparison with View gives false.
            return std::make_shared<Clipboard::ClipboardFilteringHandler>(
                c.Resolve<Clipboard::ClipboardLayoutManager>(),
                Clipboard::ClipboardFilteringHandler::Lookups{
                    [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::View; },
                    [&manager](const auto& control) { return manager.IsDynamicControlInitialized(control); }});
        })
        .AsSingle()
        .NonLazy();
    container.Bind<CloneableControlAttributeChangeHandler>()
        .FromMethod<CloneableControlAttributeChangeHandler>([](engine::Container& c) {
            // Shares the handler and the remove system with DynamicControlManager, so both act on
            // the same clusters.
            return std::make_shared<CloneableControlAttributeChangeHandler>(c.Resolve<DynamicClusterLifeCycleHandler>(),
                                                                            c.Resolve<DynamicClusterDataRemoveSystem>());
        })
        .AsSingle()
        .NonLazy();
    // Made on first request, which nothing makes: its redraws stay off.
    container.Bind<ClusterRedrawTrigger>()
        .FromMethod<ClusterRedrawTrigger>([](engine::Container& c) {
            return std::make_shared<ClusterRedrawTrigger>(c.Resolve<Core::Controllers::AppModeStateController>(), c.Resolve<DynamicControlManager>());
        })
        .AsSingle();
    container.Bind<DynamicControlAttributeManager>()
        .FromMethod<DynamicControlAttributeManager>([](engine::Container& c) {
            // The mode is handed over as a function because the manager is built at start, and a
            // value taken then would be stale after the first switch.
            return std::make_shared<DynamicControlAttributeManager>(c.Resolve<Network::IAttributeValueCommands>(),
                                                                    [] { return Core::StateManager::AppModeStateType(); });
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
