/*
 * Registers the recipes by which controls are drawn on the scene and react to touches. The work
 * itself happens later, inside the factory lambdas, when an object is first resolved or, for a
 * NonLazy binding, at start. ScreenHelper is the base: it supplies the grid, the selection borders
 * and the parent object of the view pool. The pool feeds ControlFacadeFactory, which feeds
 * LayoutController, which LayoutRenderingService uses as its layout builder. App mode, grid state,
 * touches and the network link are passed as functions, so services read the current value at each
 * call. What those functions capture by reference or pointer, such as the scene, must outlive the
 * service holding them.
 */
#include "app/installers/PresentationInstaller.h"
#include "app/installers/DropdownControlContextMenus.h"

#include "app/installers/ViewLayerRoot.h"
#include "editor/controllers/LayoutController.h"
#include "editor/controllers/WidgetController.h"
#include "editor/orientation/ViewOrientationStrategy.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/app/AppModeType.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/StreamingAssets.h"
#include "foundation/logging/ILogger.h"
#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/states/StateManager.h"
#include "model/layouts/LayoutFactory.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "network/NetworkController.h"
#include "engine/loop/Application.h"
#include "network/NetworkConnectionUtils.h"
#include "runtime/clipboard/AndroidClipboard.h"
#include "runtime/clipboard/ClipBoardImageHashService.h"
#include "runtime/clipboard/ClipBoardTextService.h"
#include "runtime/keyboard/KeyboardControlService.h"
#include "runtime/touchpad/TouchpadService.h"
#include "runtime/keyboard/KeyboardDistributor.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "runtime/services/ControlInputAttacher.h"
#include "runtime/services/WidgetFocusedService.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/views/ControlViewPool.h"
#include "app/settings/AppInstallerSettings.h"
#include "presentation/views/ControlViewStyle.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/grid/GridPositionTransitionService.h"
#include "presentation/grid/GridSizeTransitionService.h"
#include "editor/states/GridStateType.h"
#include "presentation/facades/IControlEditorInput.h"
#include "presentation/grid/SelectedControlBorderProvider.h"
#include "presentation/attributes/ShapeAttributeService.h"
#include "shell/GuiInstallerSettings.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"
#include "presentation/facades/IControlFacadeFactory.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/rendering/PVAView.h"
#include "presentation/facades/PropertyFacadeFactory.h"
#include "presentation/grid/ScreenGeometrySettings.h"
#include "presentation/grid/GuiScreenHelper.h"
#include "presentation/grid/ScreenHelper.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeRules.h"
#include "shell/FontSizeFixerLegacy.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#include <memory>

namespace PVA::Installers {

namespace {

using State = GUI::InteractableComponentStateType;

// The control look from the theme's global accessor; what it has no value for keeps the default.
GUI::ControlViewStyle ThemeStyle(Core::Utils::IconsBundleProvider& icons)
{
    // Starts from the defaults written in ControlViewStyle, so a field not assigned below keeps
    // its default. The style is computed once, when the single ControlViewTemplates is built, and
    // is not refreshed from here afterwards.
    GUI::ControlViewStyle style;
    const auto* theme = GUI::GlobalUiSettings::Instance();
    // Without a theme the function leaves here, so the sizes and the two icons below stay at their
    // defaults too, although they don't come from the theme object.
    if (!theme) {
        return style;
    }
    // Buttons take the Primary type and toggles the Secondary type. The caption colours below must
    // use the same pairing: a Primary label on a Secondary fill could be unreadable.
    style.buttonBackground = theme->GetButtonColor(GUI::UiButtonType::Primary, State::Enabled);
    style.toggleBackground = theme->GetButtonColor(GUI::UiButtonType::Secondary, State::Enabled);
    // The theme's label colour reads on the panels; a button's or a toggle's caption takes the
    // label colour of its own button type, which reads on that button's fill.
    style.captionColor = theme->GetStateColor(GUI::UiComponentType::Label, State::Enabled);
    style.buttonCaptionColor = theme->GetButtonLabelColor(GUI::UiButtonType::Primary, State::Enabled);
    style.toggleCaptionColor = theme->GetButtonLabelColor(GUI::UiButtonType::Secondary, State::Enabled);
    // The thumb and the switch foreground share one white, so a change to the theme's default
    // white shows on both.
    style.thumbColor = theme->GetDefaultWhiteColor();
    style.switchForeground = theme->GetDefaultWhiteColor();
    // Captions take their sizes in points, as the layout gives them, and show them in pixels.
    style.captionFontSize = static_cast<float>(GUI::ThemeRules::Font(static_cast<std::int32_t>(style.captionPoints)));
    // This is a hook rather than a value: it adds the font sizing component to the caption object
    // it is handed. It captures nothing, so the style can be copied and kept without lifetime
    // concerns for this member.
    style.captionSizing = [](engine::SceneObject& caption) { caption.AddComponent<GUI::FontSizeFixerLegacy>(GUI::FontPresetType::Custom); };
    // The sizes from here to the emulator icon pass through ThemeRules::Px instead of being stored
    // raw. A new size belongs in the same form, or it would not match its neighbours. Fractions
    // are allowed, as the 1.5 inset shows.
    style.captionPadding = GUI::ThemeRules::Px(8);
    style.cornerRadius = GUI::ThemeRules::Px(8);
    style.controlInset = GUI::ThemeRules::Px(1.5F);
    style.borderWidth = GUI::ThemeRules::Px(2);
    style.thumbSize = GUI::ThemeRules::Px(16);
    style.tickWidth = GUI::ThemeRules::Px(2);
    style.lineThickness = GUI::ThemeRules::Px(2);
    style.emulatorIconSize = GUI::ThemeRules::Px(40);
    // The sprites are fetched by file name from the provider passed in. The caller resolves that
    // provider first, so it exists before the templates ask for their icons.
    style.touchpadIcon = icons.GetIconSprite("hardware_mouse.svg");
    style.keyboardIcon = icons.GetIconSprite("hardware_keyboard.svg");
    return style;
}

// The link to the desktop now; none while no connection is up (what would go over it is dropped).
NetworkCore::IProtocol* CurrentProtocol()
{
    // Null has two causes here: there is no controller, or the controller has no protocol at the
    // moment. Callers ask again for each send and don't keep the pointer, so a link that comes up
    // after a service was built is still used.
    const auto* network = Network::NetworkController::Instance();
    return network ? network->Protocol() : nullptr;
}

// Reads the bar heights for ScreenHelper. Both settings objects are dereferenced directly, so they
// must exist before ScreenHelper is built, which is at start because its binding is NonLazy.
GUI::ScreenGeometrySettings ThemeGeometry()
{
    GUI::ScreenGeometrySettings settings;
    settings.actionBarHeight = GUI::ActionBarUiSettings::Instance()->GetActionBarHeight();
    settings.toolBarHeight = GUI::ToolBarUiSettings::Instance()->GetToolBarViewHeight();
    return settings;
}

} // namespace

// Within the factories, Resolve is used for what an object can't do without, and TryResolve for
// optional parts, which then arrive as null pointers. A factory resolves its own dependencies, so
// an object needed by another is created on demand, whatever the order of the bindings here.
void PresentationInstaller::InstallBindings(engine::Container& container)
{
    using namespace GUI;
    // NonLazy also makes the pool's parent object appear at start, because it is created inside
    // this factory. AsSingle matters as well: a second run would add a second ControlFacadePool
    // object to the scene.
    container.Bind<ScreenHelper>()
        .FromMethod<ScreenHelper>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            // Idle control views wait here, active but never laid out or drawn.
            engine::SceneObject& poolBase = scene.CreateObject("ControlFacadePool");
            // Must be set on the parent before views are parked under it. The state belongs to
            // this one object, so an idle view needs no flag of its own.
            poolBase.SetOffstage(true);
            // ScreenHelper receives only a pointer to the pool's parent; the scene created the
            // object. ControlViewPool later gets it back through ControlFacadePoolBase().
            return std::make_shared<ScreenHelper>(ViewLayerRoot::GetCanvasContext(scene), ThemeGeometry(), &poolBase);
        })
        .AsSingle()
        .NonLazy();
    // Wraps the one ScreenHelper instead of measuring again, so users of the interface and users
    // of the concrete class work from the same geometry. It is lazy and is built on the first
    // request.
    container.Bind<IGuiScreenHelper>()
        .FromMethod<IGuiScreenHelper>([](engine::Container& c) { return std::make_shared<GuiScreenHelper>(c.Resolve<ScreenHelper>()); })
        .AsSingle();
    // Views move animated only while the editor drags or resizes on the grid, and resize animated
    // only while it resizes.
    using Core::States::GridStateType;
    container.Bind<GridPositionTransitionService>()
        .FromMethod<GridPositionTransitionService>([](engine::Container& c) {
            // The predicate is evaluated when the service calls it. While dragging, this one
            // returns true and the size service's returns false, so a view glides to its cell but
            // keeps its size without animation. While resizing, both return true. In other grid
            // states both return false.
            return std::make_shared<GridPositionTransitionService>(c.Resolve<engine::Scheduler>(), [] {
                const auto state = Core::StateManager::GetGridStateType();
                return state == GridStateType::Dragging || state == GridStateType::Resize;
            });
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GridSizeTransitionService>()
        .FromMethod<GridSizeTransitionService>([](engine::Container& c) {
            // Dragging is left out on purpose of the condition: only a resize may animate the
            // size. Keep the two predicates in step when a grid state is added.
            return std::make_shared<GridSizeTransitionService>(c.Resolve<engine::Scheduler>(),
                                                               [] { return Core::StateManager::GetGridStateType() == GridStateType::Resize; });
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GridHelper>()
        .FromMethod<GridHelper>([](engine::Container& c) {
            // The settings are read when the grid is built, and their values go into GridSettings
            // at that point.
            const auto& app = c.Resolve<AppInstallerSettings>();
            // GridSettings is filled by position, so the order of these six values must match the
            // order of its members. Swapping two of the same type would compile and silently give
            // wrong control or panel sizes. The two transition services are passed as pointers and
            // must be the shared instances, which hold the rules set above.
            return std::make_shared<GridHelper>(&c.Resolve<ScreenHelper>(), GridSettings{app.minControlSize, app.minWidgetInnerSize,
                app.maxWidgetInnerSize, app.defaultPanelInnerSize, app.defaultPanelOuterSize, app.defaultGridCellSizeInMm},
                GridHelper::Transitions{&c.Resolve<GridPositionTransitionService>(), &c.Resolve<GridSizeTransitionService>()});
        })
        .AsSingle();
    container.Bind<ControlViewTemplates>()
        .FromMethod<ControlViewTemplates>([](engine::Container& c) {
            // ThemeStyle runs here, on the first request for the templates, so the theme must be
            // in place by then for its colours to be taken.
            return std::make_shared<ControlViewTemplates>(ThemeStyle(c.Resolve<Core::Utils::IconsBundleProvider>()));
        })
        .AsSingle();
    container.Bind<ShapeAttributeService>()
        .FromMethod<ShapeAttributeService>([](engine::Container& c) {
            // The GUI settings are optional. Without them the service gets an empty image list,
            // but still the logger and the folder, which is the bundle folder joined to the
            // streaming assets path.
            const auto* gui = c.TryResolve<GuiInstallerSettings>();
            return std::make_shared<ShapeAttributeService>(&c.Resolve<Core::Services::ILogger>(), gui ? gui->Images : std::vector<std::string>{},
                                                           Core::Utils::StreamingAssets::Path() / Core::Utils::IconsBundleProvider::BundleFolder);
        })
        .AsSingle();
    container.Bind<PropertyFacadeFactory>()
        .FromMethod<PropertyFacadeFactory>([](engine::Container& c) {
            // The logger and the shape service are required. The asset manager comes from
            // TryResolve and may be null, so code using services.assets has to allow for that.
            AttributeFacadeFactory::Services services;
            services.logger = &c.Resolve<Core::Services::ILogger>();
            services.assets = c.TryResolve<AssetDataFileManager>();
            // The provider is looked up at each call and not captured, so an icon requested while
            // no provider exists gives a null sprite instead of using a dead object.
            services.icons = [](const std::string& name) {
                auto* icons = Core::Utils::IconsBundleProvider::Instance();
                return icons ? icons->GetIconSprite(name) : nullptr;
            };
            // Compares with View alone, so any other app mode, the editor included, counts as not
            // viewing.
            services.viewMode = [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::View; };
            services.shapes = &c.Resolve<ShapeAttributeService>();
            return std::make_shared<PropertyFacadeFactory>(std::move(services));
        })
        .AsSingle();
    container.Bind<ControlViewPool::CustomFactory>()
        .FromMethod<ControlViewPool::CustomFactory>([](engine::Container& c) {
            // These services are handed to the factory that makes the pooled control views. They
            // hold plain pointers to container objects, so the container has to outlive the views
            // made with them.
            ControlFacade::Services services;
            services.gridHelper = &c.Resolve<GridHelper>();
            services.propertyFacadeFactory = &c.Resolve<PropertyFacadeFactory>();
            services.tweens = &c.Resolve<engine::TweenManager>();
            services.logger = &c.Resolve<Core::Services::ILogger>();
            // The editor input is optional: when nothing is bound for it, the pointer is null and
            // control facades have to work without it.
            services.editorInput = c.TryResolve<IControlEditorInput>();
            // A cloneable master waits hidden in view mode until its cluster has items.
            services.isDynamicControlInitialized = [](const Core::Models::ControlModel& control) {
                // With no manager the answer is true, so a control is not held back waiting for
                // clusters that nobody tracks.
                const auto* manager = Control::Dynamic::DynamicControlManager::Instance();
                // The manager takes a shared pointer to a mutable control, while this callback
                // gets a const reference. shared_from_this recovers the owner, the const is cast
                // away, and the dynamic cast returns from the entity base to ControlModel. The
                // control must already be owned by a shared_ptr, otherwise shared_from_this
                // throws.
                return manager == nullptr || manager->IsDynamicControlInitialized(std::dynamic_pointer_cast<Core::Models::ControlModel>(
                                                 std::const_pointer_cast<Core::Models::IEntityModel>(control.shared_from_this())));
            };
            return std::make_shared<ControlViewPool::CustomFactory>(c.Resolve<engine::Scene>(), c.Resolve<ControlViewTemplates>(), services);
        })
        .AsSingle();
    // The editor's selection frames, in the theme's selection look.
    container.Bind<SelectedControlBorderProvider>()
        .FromMethod<SelectedControlBorderProvider>([](engine::Container& c) {
            SelectedControlBorderProvider::Look look;
            // Without selection settings the Look keeps its own defaults, and the provider is
            // still created, so the editor has frames either way.
            if (const auto* theme = ControlSelectionUiSettings::Instance()) {
                look.color = theme->GetSelectionCircleColor();
                look.circleSize = theme->GetSelectionCircleSize();
                look.resizeCircleSize = theme->GetSelectionResizeCircleSize();
                look.touchAreaSize = theme->GetSelectionInteractableAreaSize();
            }
            return std::make_shared<SelectedControlBorderProvider>(c.Resolve<engine::Scene>(), look, &c.Resolve<ScreenHelper>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<ControlViewPool>()
        .FromMethod<ControlViewPool>([](engine::Container& c) {
            // Resolving ScreenHelper here guarantees that the parent object exists before it is
            // dereferenced. The pool must use that offstage parent; under an ordinary one its idle
            // views would be laid out and drawn.
            return std::make_shared<ControlViewPool>(c.Resolve<ControlViewPool::CustomFactory>(),
                                                     *c.Resolve<ScreenHelper>().ControlFacadePoolBase());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ControlFacadeFactory, IControlFacadeFactory>()
        .FromMethod<ControlFacadeFactory>([](engine::Container& c) {
            // The attacher is installed before the factory is returned, so no facade can be
            // requested from the container's factory without having its input wired.
            auto factory = std::make_shared<ControlFacadeFactory>(c.Resolve<ControlViewPool>());
            // Every drawn control turns its touches into taps, long taps and holds, and a long tap opens
            // its context menu.
            auto& scene = c.Resolve<engine::Scene>();
            // The settings are filled by position, and the two mode predicates have the same type:
            // View comes first, Editor later. Exchanging them would compile and reverse the modes.
            // The touch function spells out its reference return type, since a plain lambda would
            // return a copy of the vector on each call.
            const GUI::Services::ControlInputAttacher input(c.Resolve<engine::Scheduler>(),
                {c.Resolve<InputInstallerSettings>().pressDelayTime,
                 [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::View; },
                 [&scene]() -> const std::vector<engine::TouchState>& { return scene.Touches(); },
                 [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::Editor; },
                 std::make_shared<DropdownControlContextMenus>()});
            // The attacher is captured by value because the local one ends with this factory,
            // while the factory object keeps calling the function for new facades.
            factory->SetInputAttacher([input](ControlFacade& facade) { return input.Attach(facade); });
            return factory;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::LayoutController>()
        .FromMethod<Core::Controllers::LayoutController>([](engine::Container& c) {
            // The layout factory is passed as a possibly null pointer; the other three are
            // required. Resolving ControlFacadeFactory also brings in the input wiring above, so
            // controls built through this controller respond to touch.
            return std::make_shared<Core::Controllers::LayoutController>(c.TryResolve<Core::Models::LayoutFactory>(), c.Resolve<LayoutFacade::Factory>(),
                                                                        c.Resolve<Core::Controllers::WidgetController>(),
                                                                        c.Resolve<ControlFacadeFactory>());
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<LayoutRenderingService, ILayoutRenderingService>()
        .FromMethod<LayoutRenderingService>([](engine::Container& c) {
            // The pointer is taken once, but the layer's Owner() is asked for at each call below.
            // PVAView must therefore live as long as the rendering service.
            auto* layer = &c.Resolve<PVAView>();
            LayoutRenderingService::Services services;
            services.layoutBuilder = &c.Resolve<Core::Controllers::LayoutController>();
            services.logger = &c.Resolve<Core::Services::ILogger>();
            services.layoutLayer = [layer] { return &layer->Owner(); };
            // Returns the recorded orientation as it stands at the call, so a later change to
            // OrientationBeforeRequest is seen without telling the service.
            services.recordedOrientation = [] { return Core::Services::ViewOrientationStrategy::OrientationBeforeRequest; };
            return std::make_shared<LayoutRenderingService>(std::move(services));
        })
        .AsSingle()
        .NonLazy();
    // The keyboard emulator types through the platform's keyboard and sends over the current link.
    using Scripts::Core::KeyboardWrapper::KeyboardControlService;
    container.BindInterfacesAndSelfTo<KeyboardControlService>()
        .FromMethod<KeyboardControlService>([](engine::Container& c) {
            // A new KeyboardDistributor is made for each keyboard request and discarded after
            // GetKeyboard, so the keyboard it returns can't rely on state kept in that temporary.
            return std::make_shared<KeyboardControlService>(c.Resolve<engine::Scheduler>(),
                [](const std::string& initialText) { return Scripts::Core::KeyboardWrapper::KeyboardDistributor().GetKeyboard(initialText); },
                [](const NetworkCore::EventInfo& info) {
                    // An event with no link is dropped, not queued: keys typed while disconnected
                    // are not sent after a reconnect.
                    if (auto* protocol = CurrentProtocol()) {
                        protocol->SendEvent(info);
                    }
                });
        })
        .AsSingle()
        .NonLazy();
    // Beside the control trigger's drag and scroll steps, the touchpad's own reading of its taps.
    using Scripts::Core::TouchpadEmulator::TouchpadService;
    container.BindInterfacesAndSelfTo<TouchpadService>()
        .FromMethod<TouchpadService>([](engine::Container& c) {
            // The explicit reference return type lets the service read the scene's live touch list
            // without copying it. The scene is captured by reference and has to outlive the
            // service.
            return std::make_shared<TouchpadService>(c.Resolve<engine::Scheduler>(),
                [&scene = c.Resolve<engine::Scene>()]() -> const std::vector<engine::TouchState>& { return scene.Touches(); });
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Clipboard::AndroidClipboard>()
        .FromMethod<Clipboard::AndroidClipboard>([](engine::Container& c) {
            // The Platform functions are matched by position: read the clipboard, test the
            // connection, send text. They keep the service free of direct calls to the application
            // and the network.
            return std::make_shared<Clipboard::AndroidClipboard>(c.Resolve<engine::Scheduler>(),
                Clipboard::AndroidClipboard::Platform{
                    [] {
                        // With no current application the text is empty, so to the service this
                        // looks the same as an empty clipboard.
                        const auto* application = engine::Application::Current();
                        return application ? application->ClipboardText() : std::string();
                    },
                    &Network::NetworkConnectionUtils::IsConnected,
                    [](const std::string& text) {
                        // The link is checked again at the moment of sending, because it may have
                        // gone since the connection test.
                        if (auto* protocol = CurrentProtocol()) {
                            protocol->SendClipboardText(text);
                        }
                    }});
        })
        .AsSingle()
        .NonLazy();
    // Both clipboard services are constructed by the container itself, without a factory, and are
    // reachable by class or by interface. Either way a caller gets the same single object.
    container.BindInterfacesAndSelfTo<Clipboard::ClipBoardTextService, Clipboard::IClipboardTextService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Clipboard::ClipBoardImageHashService, Clipboard::IClipboardImageHashService>().AsSingle().NonLazy();
    using Scripts::Core::Services::Widget::WidgetFocusedService;
    container.BindInterfacesAndSelfTo<WidgetFocusedService>()
        .FromMethod<WidgetFocusedService>([](engine::Container&) {
            // The app mode is passed as a function, not as its present value, so the service sees
            // mode changes. A widget request made while there is no network controller is dropped
            // without an error.
            return std::make_shared<WidgetFocusedService>(&Core::StateManager::AppModeStateType,
                [](const std::string& widgetUid, const std::string& layoutUid) {
                    if (auto* network = Network::NetworkController::Instance()) {
                        network->SendToPvwEventGetWidget(widgetUid, layoutUid);
                    }
                });
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
