/*
 * Registers the app's background services: logging, preloaders, assets, storage, settings,
 * dimming, undo and screen gestures. The bindings only describe how to build things; NonLazy ones
 * are built at start, the others when something first resolves them. The order of the NonLazy
 * bindings matters near the end, where the preloader views follow the icon provider and the save
 * tracker follows the views. Preloaders and their views are bound separately and meet through a
 * shared PreloaderType id. Some factories also set static network limits, so building the service
 * is what puts them into force.
 */
#include "app/installers/ServicesInstaller.h"

#include "engine/container/Container.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "app/editing/ToggleAttributeService.h"
#include "app/installers/ViewLayerRoot.h"
#include "app/settings/AppInstallerSettings.h"
#include "foundation/logging/ILogger.h"
#include "app/power/IRenderingOptimization.h"
#include "app/power/ScreenDimmerService.h"
#include "foundation/preload/ControlPreloader.h"
#include "foundation/preload/EditorPreloader.h"
#include "foundation/preload/GuiGlobalPreloader.h"
#include "foundation/preload/GuiLocalPreloader.h"
#include "foundation/preload/PVWPreloader.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/preload/TaskService.h"
#include "shell/GuiInstallerSettings.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "app/views/ViewTemplateCatalogue.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/scene/tween/TweenManager.h"
#include "shell/GUIView.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "menus/SettingsMenu.h"
#include "foundation/logging/LoggerType.h"
#include "foundation/logging/NetworkLogger.h"
#include "app/logging/PvwLogCacheService.h"
#include "link/device/DeviceFacts.h"
#include "model/presets/ControlPresetsProvider.h"
#include "network/HttpsLogService.h"
#include "network/LocalStorageService.h"
#include "network/NetworkHostCacheService.h"
#include "network/LogService.h"
#include "network/NetworkDependencyManager.h"
#include "network/converters/Compressor.h"
#include "editor/controllers/AttributeController.h"
#include "network/FromNetworkPropertyChanger.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/AssetRemoteService.h"
#include "app/editing/AssetArchiveSource.h"
#include "app/editing/WidgetNameService.h"
#include "editor/services/WidgetProviderService.h"
#include "editor/session/EditorSession.h"
#include "app/view/PVAController.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/input/EditorInputHandler.h"
#include "editor/input/GlobalInputHandler.h"
#include "editor/input/ViewInputHandler.h"
#include "engine/scene/gestures/GestureHost.h"
#include "foundation/settings/InputInstallerSettings.h"
#include "presentation/rendering/EditorView.h"
#include "foundation/app/AppModeStateController.h"
#include "app/editing/EditorWidgetPropertySaveTracker.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/UiVersionService.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace PVA::Installers {

namespace {

using Core::Services::PreloaderType;
using Core::Services::PreloaderView;

// Goes through a double-based duration so that fractions survive: 1.5 becomes one and a half
// seconds in the engine's own unit, not one. A fraction finer than that unit is cut off if the
// unit is integral.
engine::Duration Seconds(float seconds)
{
    return std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
}

// Each kind over its own view; the time-out is the desktop wait of the network settings.
template <class Kind>
std::shared_ptr<Kind> MakePreloader(engine::Container& c, PreloaderType type)
{
    // Everything is resolved when the preloader is built, not when it is bound. The view is looked
    // up by the same type id, so a kind needs an entry in InstallPreloaderViews as well.
    const int timeout = c.Resolve<NetworkInstallerSettings>().PvwTimeoutSeconds;
    auto& view = c.Resolve<PreloaderView>(type);
    auto& scheduler = c.Resolve<engine::Scheduler>();
    // The constructors take different arguments, so the choice must be made at compile time: an
    // ordinary if would have to compile all three calls for each kind. A new kind with the plain
    // three arguments needs no branch.
    if constexpr (std::is_same_v<Kind, Core::Services::EditorPreloader>) {
        return std::make_shared<Kind>(view, c.Resolve<engine::TweenManager>(), scheduler, timeout);
    } else if constexpr (std::is_same_v<Kind, Core::Services::ControlPreloader>) {
        // The control preloader additionally gets the object that owns the GUI view, so resolving
        // it requires GUIView to be available.
        return std::make_shared<Kind>(view, c.Resolve<GUI::GUIView>().Owner(), scheduler, timeout);
    } else {
        return std::make_shared<Kind>(view, scheduler, timeout);
    }
}

// The screen-wide gestures, recognised from the start; the editor pans over the view layer.
void InstallInputHandlers(engine::Container& container)
{
    using namespace Core::Services;
    container.Bind<ViewInputHandler>()
        .FromMethod<ViewInputHandler>([](engine::Container& c) {
            // Collects what the handler needs for finding the controls under a finger. The
            // EditorView pointer is captured now and must stay valid while the handler lives.
            ViewInputHandler::Services services;
            // The editor draws the edited widget in its own layer, over the view layer (empty or hidden
            // while the other is in use).
            services.controlsUnderScreenPos = [editor = &c.Resolve<GUI::EditorView>()](engine::Vector2 at) {
                // Editor controls go first in the list and view layer controls after them,
                // matching the drawing order from top to bottom. With one hit in the editor and
                // two below, the result has three entries and the editor's is at the front.
                auto facades = editor->GetControlsUnderScreenPos(at.x, at.y);
                // The controller is looked up at each query; while there is none, the result holds
                // the editor's hits alone.
                if (const auto* pva = Core::Controllers::PVAController::Instance()) {
                    const auto below = pva->GetControlsUnderScreenPos(at.x, at.y);
                    facades.insert(facades.end(), below.begin(), below.end());
                }
                return facades;
            };
            // Uses the same pressDelayTime as the control input attacher in the presentation
            // bindings, so a long press takes equally long in both places.
            return std::make_shared<ViewInputHandler>(c.Resolve<engine::GestureHost>(), c.Resolve<engine::Scene>(),
                                                      c.Resolve<InputInstallerSettings>().pressDelayTime, std::move(services));
        })
        .AsSingle();
    container.Bind<EditorInputHandler>()
        .FromMethod<EditorInputHandler>([](engine::Container& c) {
            // Takes the editor layer's owner object, so the first request for this handler also
            // needs EditorView.
            return std::make_shared<EditorInputHandler>(c.Resolve<engine::GestureHost>(), c.Resolve<engine::Scene>(),
                                                        &c.Resolve<GUI::EditorView>().Owner());
        })
        .AsSingle();
    container.Bind<GlobalInputHandler>().AsSingle().NonLazy();
}

// Returns the unfinished binding so that the caller picks the lifetime. Leaving out AsSingle or
// AsTransient at the call would leave that choice unmade.
template <class Kind>
engine::BindingBuilder<Core::Services::IPreloader> BindPreloader(engine::Container& container, PreloaderType type)
{
    auto binding = container.Bind<Core::Services::IPreloader>();
    // The id tells the kinds apart, as they are all bound to the same IPreloader interface. Kind
    // and type must agree at the call: the compiler doesn't check that, and a mismatch would put
    // one kind's behaviour over another's view.
    binding.WithId(type).template FromMethod<Kind>([type](engine::Container& c) { return MakePreloader<Kind>(c, type); });
    return binding;
}

void InstallPreloaders(engine::Container& container)
{
    BindPreloader<Core::Services::GuiGlobalPreloader>(container, PreloaderType::GuiGlobal).AsSingle();
    // Each request makes a new local preloader, unlike the other four kinds. The view for this id
    // is single, however, so two local preloaders alive together act on the same view.
    BindPreloader<Core::Services::GuiLocalPreloader>(container, PreloaderType::GuiLocal).AsTransient();
    BindPreloader<Core::Services::PVWPreloader>(container, PreloaderType::Pvw).AsSingle();
    BindPreloader<Core::Services::ControlPreloader>(container, PreloaderType::Control).AsSingle();
    BindPreloader<Core::Services::EditorPreloader>(container, PreloaderType::Editor).AsSingle();
}

// One view per kind, from the template the services settings name, under the view layers' group.
void InstallPreloaderViews(engine::Container& container)
{
    // Pairs each id with the settings member that names its template. The ids have to cover those
    // bound in InstallPreloaders, since MakePreloader resolves its view by id.
    const std::pair<PreloaderType, std::string ServicesInstallerSettings::*> views[] = {
        {PreloaderType::GuiGlobal, &ServicesInstallerSettings::GuiPreloaderTemplate},
        {PreloaderType::GuiLocal, &ServicesInstallerSettings::GuiLocalPreloaderTemplate},
        {PreloaderType::Pvw, &ServicesInstallerSettings::PVWPreloaderTemplate},
        {PreloaderType::Control, &ServicesInstallerSettings::ControlPreloaderTemplate},
        {PreloaderType::Editor, &ServicesInstallerSettings::EditorPreloaderTemplate},
    };
    for (const auto& [type, templateName] : views) {
        // The member pointer is copied into the lambda because the loop variables are gone when it
        // runs. The template name itself is read from the settings only then: for Pvw, that is the
        // value of PVWPreloaderTemplate.
        container.Bind<PreloaderView>()
            .WithId(type)
            .FromMethod<PreloaderView>([templateName = templateName](engine::Container& c) {
                auto& scene = c.Resolve<engine::Scene>();
                return GUI::Views::ViewTemplateCatalogue::InstantiateOwned<PreloaderView>(
                    scene, c.Resolve<ServicesInstallerSettings>().*templateName, &ViewLayerRoot::GetCanvasContext(scene));
            })
            .AsSingle()
            .NonLazy();
    }
}

} // namespace

void ServicesInstaller::InstallBindings(engine::Container& container)
{
    using Core::Services::LoggerType;
    // Can come before the views are bound, because these bindings are lazy: a preloader looks for
    // its view when it is first resolved.
    InstallPreloaders(container);
    container.Bind<Network::HttpsLogService>()
        .FromMethod<Network::HttpsLogService>([](engine::Container& c) {
            // One clock serves both the log service and the reading of the device facts, of which
            // only the unique id is kept. The logger is requested by its Network id, so a logger
            // must be bound under that id.
            auto& clock = c.Resolve<engine::IClock>();
            return std::make_shared<Network::HttpsLogService>(clock, NetworkCore::DeviceFacts::Read(clock).deviceUniqueId,
                c.Resolve<Core::Services::NetworkLogger>(LoggerType::Network));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::LogService>()
        .FromMethod<Network::LogService>([](engine::Container& c) { return std::make_shared<Network::LogService>(c.Resolve<engine::Scheduler>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<User::UserAccountData>()
        .FromMethod<User::UserAccountData>([](engine::Container& c) {
            // The callback keeps a reference to the power service, so that service must outlive
            // the account data. The settings menu is optional and may be null.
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
    // Bound without NonLazy, so the service is created on first use and then shared.
    container.Bind<Core::Services::ToggleAttributeService>().To<Core::Services::ToggleAttributeService>().AsSingle();
    container.Bind<Core::Services::TaskService>().AsTransient().NonLazy();
    container.Bind<GUI::AssetDataFileManager>()
        .FromMethod<GUI::AssetDataFileManager>([](engine::Container& c) {
            auto assets = std::make_shared<GUI::AssetDataFileManager>();
            const auto* app = c.TryResolve<Installers::AppInstallerSettings>();
            // Missing settings, zero or a negative number leave the picture store's own budget in
            // place, so zero does not mean a budget of nothing.
            if (app && app->PictureBudgetMegabytes > 0) {
                // The shift by 20 turns megabytes into bytes: 64 becomes 67,108,864. The cast has
                // to come before the shift, since 2048 megabytes would already overflow a 32-bit
                // int.
                assets->Pictures().SetBudgetBytes(static_cast<std::size_t>(app->PictureBudgetMegabytes) << 20);
            }
            return assets;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::AssetRemoteService>()
        .FromMethod<GUI::AssetRemoteService>([](engine::Container& c) {
            // Shares the asset manager bound above, so assets handled here and those the property
            // facades look up belong to one store.
            return std::make_shared<GUI::AssetRemoteService>(c.Resolve<GUI::AssetDataFileManager>(), &c.Resolve<Core::Services::ILogger>());
        })
        .AsSingle();
    // Published to the editor's savers while it lives.
    container.Bind<Core::Services::AssetArchiveSource>()
        .FromMethod<Core::Services::AssetArchiveSource>(
            [](engine::Container& c) { return std::make_shared<Core::Services::AssetArchiveSource>(c.Resolve<GUI::AssetRemoteService>()); })
        .AsSingle()
        .NonLazy();
    // Built at start, so the network client's limits are applied there too.
    container.Bind<Network::LocalStorageService>()
        .FromMethod<Network::LocalStorageService>([](engine::Container& c) {
            const auto& settings = c.Resolve<NetworkInstallerSettings>();
            // Both setters are static, so the limits apply beyond this service. The cast comes
            // first here as well, keeping the product in size_t: 32 megabytes gives 33,554,432
            // bytes.
            Network::Compressor::SetMaxInflatedBytes(static_cast<std::size_t>(settings.MaxInflatedJsonMegabytes) * 1024u * 1024u);
            Network::NetworkDependencyManager::SetWaitTimeout(Seconds(settings.DependencyWaitTimeout));
            auto service = std::make_shared<Network::LocalStorageService>();
            // Set before the service is handed out, so its first request already runs under the
            // configured time-out.
            service->SetRequestTimeout(Seconds(settings.StorageRequestTimeout));
            return service;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::NetworkHostCacheService>().AsSingle().NonLazy();
    // Not NonLazy itself, yet made at start all the same, because the dimmer service below
    // resolves it while being built.
    container.Bind<GUI::SettingsMenu>()
        .FromMethod<GUI::SettingsMenu>(
            [](engine::Container& c) {
                // The action bar height positions the menu view when it is built; without action
                // bar settings it falls back to zero. The view is created under the GUI view's
                // owner, so GUIView has to be resolvable.
                return std::make_shared<GUI::SettingsMenu>(c.Resolve<engine::SaveFileStore>(),
                                                           GUI::SettingsMenuView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                                                                                        GUI::ActionBarUiSettings::Instance() ? GUI::ActionBarUiSettings::Instance()->GetActionBarHeight() : 0.0f));
            })
        .AsSingle();
    container.Bind<Core::Services::ScreenDimmerService>()
        .FromMethod<Core::Services::ScreenDimmerService>([](engine::Container& c) {
            // Passes the dimmer's template taken from the catalogue, where the preloader views
            // pass through InstantiateOwned. The settings menu given here is the shared one.
            return std::make_shared<Core::Services::ScreenDimmerService>(
                GUI::Views::ViewTemplateCatalogue::Get(c.Resolve<GuiInstallerSettings>().DimmerScreen),
                c.Resolve<GUI::GUIView>().Owner(), c.Resolve<GUI::SettingsMenu>(), c.Resolve<engine::Scene>());
        })
        .AsSingle()
        .NonLazy();
    // Has to stay ahead of InstallPreloaderViews, since the views show icons from this provider as
    // soon as they are built.
    container.BindInterfacesAndSelfTo<Core::Utils::IconsBundleProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Core::Services::ControlPresetsProvider>().AsSingle().NonLazy();
    container.Bind<Core::Services::EditorUndoRedoStackService>().AsSingle().NonLazy();
    // Lazy, but the save tracker below resolves it at start, so the tracker and later users share
    // one distributor.
    container.Bind<Network::ControlMacrotypeDataDistributor>().AsSingle();
    container.Bind<Network::UiVersionService>().AsSingle();
    container.Bind<Core::Services::WidgetNameService>().AsSingle().NonLazy();
    // Built at start: nothing asks for it early, and the editor's first revert must find it
    // listening, or the revert's callback is lost.
    container.Bind<Core::Services::WidgetProviderService>()
        .FromMethod<Core::Services::WidgetProviderService>([](engine::Container& c) {
            // Resolving these three builds them first if they don't exist yet, so the service has
            // its controller, account data and editor session from its first moment.
            return std::make_shared<Core::Services::WidgetProviderService>(c.Resolve<Core::Controllers::PVAController>(),
                c.Resolve<User::UserAccountData>(), c.Resolve<Core::Controllers::EditorSession>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Services::FromNetworkPropertyChanger>().AsSingle().NonLazy();
    // After the services: the views are built at start, once the icons they show are there.
    InstallPreloaderViews(container);
    // Built after the views: the app-mode machine it follows must not make them first.
    container.Bind<Core::Services::EditorWidgetPropertySaveTracker>()
        .FromMethod<Core::Services::EditorWidgetPropertySaveTracker>([](engine::Container& c) {
            // Takes the app-mode machine as a direct dependency, so building the tracker also
            // builds that machine. Moving this binding above the views would bring the machine up
            // before them.
            return std::make_shared<Core::Services::EditorWidgetPropertySaveTracker>(
                c.Resolve<Core::Controllers::AppModeStateController>(), c.Resolve<Network::ControlMacrotypeDataDistributor>());
        })
        .AsSingle()
        .NonLazy();
    // Binds the gesture handlers last. Only GlobalInputHandler is built at start by its own
    // binding; the view and editor handlers wait until they are resolved.
    InstallInputHandlers(container);
}

} // namespace PVA::Installers
