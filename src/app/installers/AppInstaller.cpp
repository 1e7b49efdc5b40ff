/*
 * Binds the whole application into one container and looks after the links that live outside it.
 * InstallBindings loads the settings, points the static managers at the container, binds the
 * plugin and controller services and runs the other installers, with the loggers last. OnComposed
 * then needs the finished container: it orders the full-screen views and hands the app state
 * machine to the pause handler. Detach clears the static pointers and must come before the
 * container goes. The remaining methods turn native callbacks into static events or log lines.
 */
#include "app/widgets/WidgetScreenshotService.h"
#include "engine/scene/Scene.h"
#include "app/installers/AppInstaller.h"

#include "engine/container/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Application.h"
#include "app/AppManager.h"
#include "foundation/app/AppPauseHandler.h"
#include "foundation/app/AppStateController.h"
#include "network/NetworkDependencyManager.h"
#include "app/commands/ExitAppListener.h"
#include "editor/systems/ExitPresetEditorSystem.h"
#include "app/controllers/HiddenWidgetController.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "app/installers/ControllersInstaller.h"
#include "app/installers/DynamicControlsInstaller.h"
#include "app/installers/FacadesInstaller.h"
#include "app/installers/FactoriesInstaller.h"
#include "app/installers/GuiInstaller.h"
#include "app/installers/ModelsInstaller.h"
#include "app/installers/NetworkInstaller.h"
#include "app/installers/OnboardingInstaller.h"
#include "shell/onboarding/View.h"
#include "engine/scene/SceneObject.h"
#include "app/installers/DialogsInstaller.h"
#include "app/installers/PanelsInstaller.h"
#include "app/installers/PresentationInstaller.h"
#include "app/installers/ServicesInstaller.h"
#include "app/installers/TweenerInstaller.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ApplicationLogger.h"
#include "foundation/logging/LoggerType.h"
#include "foundation/logging/NetworkLogger.h"
#include "app/logging/PvwLogCacheService.h"
#include "app/power/IRenderingOptimization.h"
#include "app/power/RenderingOptimizationController.h"
#include "foundation/preload/PreloaderManager.h"
#include "foundation/settings/AndroidSettingsInstaller.h"
#include "app/settings/AppInstallerSettings.h"
#include "app/settings/AppSettingsInstaller.h"
#include "app/settings/GuiSettingsInstaller.h"
#include "foundation/settings/InputInstaller.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/ToastrSettingsInstaller.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"
#include "foundation/states/StateManager.h"
#include "app/widgets/GridManager.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "plugins/hints/HintDataDistributor.h"
#include "plugins/hints/HintParser.h"
#include "plugins/hints/HintTextSource.h"
#include "plugins/hints/ListableHintDataDistributor.h"
#include "plugins/hints/ListableHintParser.h"
#include "foundation/assets/StreamingAssets.h"
#include "shell/GUIView.h"
#include "menus/SettingsMenu.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "panels/overlay/EditorOverlayMenuView.h"
#include "shell/hints/ListableHintManager.h"
#include "model/version/AppEntityModel.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/UiVersionService.h"
#include "plugins/expressions/SetAttributeValueCommandWorker.h"
#include "plugins/routes/NetworkConflictResolver.h"
#include "editor/commands/AttributeValueCommands.h"
#include "editor/commands/PluginsGatewayRouteRequests.h"
#include "plugins/AttributeDefaultValueTools.h"
#include "plugins/AttributeGatewayConverter.h"
#include "plugins/GatewayCloner.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/PluginLinkEditing.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"
#include "plugins/openonpc/PcPluginHookStrategyFactory.h"
#include "plugins/routes/PluginsGatewayService.h"

namespace PVA::Installers {

using Core::Services::ApplicationLogger;
using Core::Services::ILogger;
using Core::Services::LoggerType;
using Core::Services::NetworkLogger;

// Stores its arguments and does no work; the settings installers are made when InstallBindings
// runs. The two references are kept as they are, while the folder path is copied.
AppInstaller::AppInstaller(engine::Application& application, const std::filesystem::path& settingsFolder,
    bool enableLogging, Core::Services::IRenderingOptimization& renderingOptimization)
    : application_(application),
      renderingOptimization_(renderingOptimization),
      settingsFolder_(settingsFolder),
      enableLogging_(enableLogging)
{
}

// Defined here because unique_ptr members hold types that the header only declares, and deleting
// them needs the full types.
AppInstaller::~AppInstaller() = default;

// The app's binding order. Subsystems join at their place in this list as they are built.
void AppInstaller::InstallBindings(engine::Container& container)
{
    // Settings come first, since factories bound further down resolve AppInstallerSettings for
    // their file paths.
    InstallSettings(container);

    engine::PlatformLog::SetEnabled(enableLogging_);
    application_.SetRunInBackground(true);
    // The UI version is read from the version the desktop is told, its compact form ("10000000" for
    // 1.0.0): the dotted text of a one-digit major ("1.") reads as no number, and the handshake said 0.
    Network::UiVersionService::SetAppVersion(Core::Models::AppEntityModel::ToNetworkVersion(application_.Version()));

    InstallManagers(container);
    container.Bind<Network::ControlMacrotypeManager>()
        .FromMethod<Network::ControlMacrotypeManager>([](engine::Container& c) {
            // Passing the distributor as an argument has it made before the manager. The macrotype
            // file path is read from the settings record when the factory runs, not while binding.
            return std::make_shared<Network::ControlMacrotypeManager>(c.Resolve<Network::ControlMacrotypeDataDistributor>(),
                                                                     c.Resolve<AppInstallerSettings>().MacrotypeFilePath);
        })
        .AsSingle()
        .NonLazy();
    InstallHints(container);
    // The three helpers have no NonLazy and so wait until something resolves them, whereas the
    // worker after them is built at start.
    container.Bind<Network::AttributeSearcher>().AsSingle();
    container.Bind<Network::SetCommandAttributeValueSetter>().AsSingle();
    container.Bind<Network::AttributeValueInCommandInserter>().AsSingle();
    container.BindInterfacesAndSelfTo<Network::SetAttributeValueCommandWorker>().AsSingle().NonLazy();
    container.Bind<Network::PluginCatalogRequests>().AsSingle();
    container.BindInterfacesAndSelfTo<Network::NetworkPluginCatalogService>().AsSingle().NonLazy();
    container.Bind<Network::AttributeGatewayConverter>().AsSingle();
    container.Bind<Services::GatewayCloner>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Commands::AttributeValueCommands, Network::IAttributeValueCommands>().AsSingle();
    container.Bind<Network::AttributeDefaultValueTools>().AsSingle();
    // Written out as a factory because the service takes a signal bundle and a plain function,
    // CanReceiveLayout, neither of which is resolved from the container.
    container.Bind<Services::PluginsGatewayService>()
        .FromMethod<Services::PluginsGatewayService>([](engine::Container& c) {
            return std::make_shared<Services::PluginsGatewayService>(Services::GatewaySignals::FromApp(), c.Resolve<Network::GatewayParamValidator>(),
                                                                     &Services::NetworkConflictResolver::CanReceiveLayout,
                                                                     c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Network::PluginLinkRequests>().AsSingle().NonLazy();
    container.Bind<Network::PcPluginHookStrategyFactory>().AsSingle();
    container.Bind<Network::OpenOnPcValueCheck>().AsSingle();
    container.Bind<Network::PluginLinkEditing>().AsSingle().NonLazy();
    container.Bind<Core::Commands::PluginsGatewayRouteRequests>().AsSingle().NonLazy();
    // Made on the spot rather than bound. The installer owns it, so it lives until the installer
    // is destroyed, not until the container is.
    settingsManager_ = std::make_unique<Core::SettingsManager>(container);

    container.Bind<Core::Services::IRenderingOptimization>().FromInstance(renderingOptimization_);
    container.Bind<Core::Services::RenderingOptimizationController>()
        .FromMethod<Core::Services::RenderingOptimizationController>([](engine::Container& c) {
            return std::make_shared<Core::Services::RenderingOptimizationController>(
                c.Resolve<Core::Services::IRenderingOptimization>());
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::AppManager>().AsSingle().NonLazy();
    // The host binds the platform's screen and gallery when it has them.
    container.Bind<Core::WidgetScreenshotService>()
        .FromMethod<Core::WidgetScreenshotService>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            // The scene is captured by reference and its height read at each call, so a turned or
            // resized screen gives the new value. The scene has to outlive the service.
            return std::make_shared<Core::WidgetScreenshotService>(c.Resolve<engine::Scheduler>(), c.TryResolve<Core::IScreenshotPlatform>(),
                Core::WidgetScreenshotService::AppSources([&scene] { return scene.ScreenSize().y; }));
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::HiddenWidgetController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::ExitAppListener>().AsSingle().NonLazy();
    container.Bind<Core::Controllers::ExitPresetEditorSystem>().AsSingle().NonLazy();
    // A new empty model per request; neither takes anything from the container.
    container.Bind<Core::Models::ApplicationLayoutModel>().AsTransient();
    container.Bind<Core::Models::WidgetModel>().AsTransient();

    // This installer needs the settings folder, so it is passed as an instance. It is a local and
    // ends with this method, unlike the settings installers, which are kept in a member.
    NetworkInstaller network(settingsFolder_);
    container.Install(network);
    container.Install<ModelsInstaller>();
    container.Install<TweenerInstaller>();
    // SignalsInstaller binds nothing.
    container.Install<FactoriesInstaller>();
    container.Install<PresentationInstaller>();
    container.Install<ControllersInstaller>();
    container.Install<ServicesInstaller>();
    container.Install<DynamicControlsInstaller>();
    container.Install<FacadesInstaller>();
    container.Install<GuiInstaller>();
    container.Install<PanelsInstaller>();
    container.Install<DialogsInstaller>();
    container.Install<OnboardingInstaller>();

    // The loggers may be bound last although ControllersInstaller's factories resolve ILogger: a
    // factory looks up its dependencies when it runs, not when it is bound.
    InstallLogger(container);
}

void AppInstaller::InstallSettings(engine::Container& container)
{
    // Each reads its record file now; the records are bound as instances these installers own.
    settingsInstallers_.push_back(std::make_unique<AppSettingsInstaller>(settingsFolder_));
    settingsInstallers_.push_back(std::make_unique<GuiSettingsInstaller>(settingsFolder_));
    settingsInstallers_.push_back(std::make_unique<InputInstaller>(settingsFolder_));
    settingsInstallers_.push_back(std::make_unique<ToastrSettingsInstaller>(settingsFolder_));
    settingsInstallers_.push_back(std::make_unique<AndroidSettingsInstaller>(settingsFolder_));
    settingsInstallers_.push_back(std::make_unique<PluginSettingsInstaller>(settingsFolder_));
    settingsInstallers_.push_back(std::make_unique<GUI::ThemeSettingsInstallers>(settingsFolder_));
    // Installed in the order they were added. The vector holds pointers, so its growth moved no
    // installer and a record bound by reference keeps its address.
    for (auto& installer : settingsInstallers_) {
        container.Install(*installer);
    }
}

// Gives the static managers the container and binds the application object. The managers'
// container pointers own nothing; Detach sets them back to null.
void AppInstaller::InstallManagers(engine::Container& container)
{
    Core::StateManager::SetContainer(&container);
    Core::GridManager::SetContainer(&container);
    Core::Services::PreloaderManager::SetContainer(&container);
    container.Bind<engine::Application>().FromInstance(application_);
    // The handler exists from here on but has no state machine yet; OnComposed attaches one once
    // the container can resolve it.
    pauseHandler_ = std::make_unique<Core::Controllers::AppPauseHandler>(application_);
}

// The help files are read once, at start.
void AppInstaller::InstallHints(engine::Container& container)
{
    using namespace Core::Services;
    // Turns a file name field of the settings record into a path under the streaming assets. With
    // the name "hints.json" the result is the assets folder plus hints.json. An empty name gives
    // an empty path, because joining the folder with an empty name would yield the folder itself
    // and look like a configured file.
    const auto path = [](engine::Container& c, std::string AppInstallerSettings::*file) {
        const std::string& name = c.Resolve<AppInstallerSettings>().*file;
        return name.empty() ? std::filesystem::path() : Core::Utils::StreamingAssets::Path() / name;
    };
    container.Bind<HintTextSource>().AsSingle().NonLazy();
    // The path lambda is captured by value: the factory runs after this method has returned, when
    // the local no longer exists.
    container.Bind<HintParser>()
        .FromMethod<HintParser>([path](engine::Container& c) { return std::make_shared<HintParser>(path(c, &AppInstallerSettings::HintFilePath)); })
        .AsSingle()
        .NonLazy();
    container.Bind<HintDataDistributor>().AsSingle().NonLazy();
    // Its card goes into the GUI layer, resolved on the first listable hint so that the layers are
    // still made in drawing order.
    container.Bind<GUI::ListableHintManager>()
        .FromMethod<GUI::ListableHintManager>([](engine::Container& c) {
            // The owner is given as a function that captures c by reference, so it may be called
            // only while the container lives.
            return std::make_shared<GUI::ListableHintManager>(c.Resolve<engine::Scene>(),
                [&c] { return &c.Resolve<GUI::GUIView>().Owner(); }, c.Resolve<ListableHintDataDistributor>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<ListableHintParser>()
        .FromMethod<ListableHintParser>([path](engine::Container& c) {
            return std::make_shared<ListableHintParser>(path(c, &AppInstallerSettings::ListableHintFilePath));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<ListableHintDataDistributor>().AsSingle().NonLazy();
}

// Both loggers are bound as ILogger. Only the network one carries an id, so a plain request for
// ILogger gets the ApplicationLogger, and LoggerType::Network has to be named to get the other.
void AppInstaller::InstallLogger(engine::Container& container)
{
    container.Bind<ILogger, ApplicationLogger>()
        .FromMethod<ApplicationLogger>([](engine::Container& c) {
            return std::make_shared<ApplicationLogger>(c.Resolve<engine::IClock>());
        })
        .AsSingle();
    container.Bind<ILogger, NetworkLogger>()
        .WithId(LoggerType::Network)
        .FromMethod<NetworkLogger>([](engine::Container& c) {
            return std::make_shared<NetworkLogger>(c.Resolve<engine::IClock>(), c.Resolve<Core::PvwLogCacheService>());
        })
        .AsSingle();
}

void AppInstaller::OnComposed(engine::Container& container)
{
    // A plain pointer to an object the container owns; Detach clears it before the container is
    // torn down.
    appStateController_ = &container.Resolve<Core::Controllers::AppStateController>();
    // Over every view the composition built, in whatever order it built them.
    container.Resolve<GUI::Onboarding::View>().Owner().SetAsLastSibling();
    // The full screens that can open while the editor is on cover the editor's overlay (its
    // presets panel): the settings page, which the desktop may open, and the connection screen a
    // lost desktop brings up. All stay under the toasts, the bar and the menus.
    auto* editor = container.TryResolve<GUI::EditorOverlayMenuView>();
    // These views are optional: TryResolve gives null for one that was not bound, and the loop
    // below skips it.
    auto* settings = container.TryResolve<GUI::SettingsMenu>();
    auto* connection = container.TryResolve<GUI::NetworkConnectionMenuController>();
    for (auto* page : {settings ? settings->View().DropdownRect.Get() : nullptr, connection ? &connection->View().Owner() : nullptr}) {
        // Sibling indices compare only under one parent, hence the parent test. Example: editor at
        // 8, settings page at 4, connection page at 6. The first pass moves the editor to 4, under
        // the settings page; in the second pass 4 is not above the connection page, so nothing
        // moves. An editor already below both pages stays where it is.
        if (page && editor && page->Parent() == editor->Owner().Parent() && editor->Owner().SiblingIndex() > page->SiblingIndex()) {
            editor->Owner().SetSiblingIndex(page->SiblingIndex());
        }
    }
    // The handler was made by InstallManagers, so OnComposed needs InstallBindings to have run
    // first.
    pauseHandler_->AttachAppStateController(appStateController_);
}

void AppInstaller::Detach()
{
    // Detach may be called before InstallBindings has made the handler. The handler lets go of the
    // state machine first, since that object belongs to the container.
    if (pauseHandler_) {
        pauseHandler_->AttachAppStateController(nullptr);
    }
    appStateController_ = nullptr;
    // These pointers are static and would outlive the container they point to, so a later lookup
    // through them would reach a destroyed object.
    Core::StateManager::SetContainer(nullptr);
    Core::GridManager::SetContainer(nullptr);
    Core::Services::PreloaderManager::SetContainer(nullptr);
    // What the desktop's answers loaded belongs to this app: a later app in the process must ask
    // again, and the answer timers must not outlive this app's scheduler.
    Network::NetworkDependencyManager::Reset();
}

void AppInstaller::ReceiveClientIp(const std::string& ip)
{
    // An empty address is dropped here, so this callback raises the event only with a non-empty
    // string.
    if (!ip.empty()) {
        Core::NativeDeviceIpAddressReceivedEvent::Invoke(ip);
    }
}

void AppInstaller::ReceiveSpellCheckSuggestion(const std::string& word)
{
    MerrowinLab::Utils::AppLogger::Print("Spell check suggestion: " + word);
}

void AppInstaller::FireDeviceBackButtonClick()
{
    // Sent as a static event, so the caller needs no container; what going back means is left to
    // the listeners.
    Core::Signals::DeviceBackButtonClickEvent::Invoke();
}

} // namespace PVA::Installers
