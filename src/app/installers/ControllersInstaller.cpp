/*
 * Registers the controllers, editor services, view layers and state machines and says how each is
 * built. Where a constructor needs hooks or optional parts, a factory gathers them. Resolve
 * demands a binding and gives a reference, while TryResolve gives a pointer that may be null. Many
 * hooks look their partner up only when called, from the container or through a static Instance(),
 * so building one object does not drag in the other. Order matters for the view layers, which are
 * stacked as they are made, and for the state machines, which InstallStates adds near the end.
 */
#include "app/installers/ControllersInstaller.h"

#include "editor/controllers/ControlEditorActionHandler.h"
#include "editor/services/ControlInputManager.h"
#include "editor/services/ControlSelectionMarshaller.h"
#include "editor/services/GridFacadeHelper.h"
#include "editor/states/EditorStateChangeObserver.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridStateController.h"
#include "editor/states/PresetEditorStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Scheduler.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "foundation/android/AndroidController.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/AppStateController.h"
#include "app/installers/ViewLayerRoot.h"
#include "foundation/logging/ILogger.h"
#include "foundation/settings/AndroidSettingsInstallerSettings.h"
#include "foundation/settings/ControllersInstallerSettings.h"
#include "editor/states/ViewStateController.h"
#include "editor/controllers/AttributeController.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/controllers/EditorAccessController.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "editor/clipboard/ControlTransferService.h"
#include "app/installers/EditedWidgetSource.h"
#include "app/settings/AppInstallerSettings.h"
#include "app/installers/PresetEditorExitViews.h"
#include "app/widgets/PropertyHelper.h"
#include "editor/cloning/ControlsCloneController.h"
#include "editor/commands/EditorStateControllerActionCommandListener.h"
#include "editor/cloning/ControlsStateController.h"
#include "editor/cloning/DynamicControlHighlightedService.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"
#include "runtime/dynamic/DynamicClusterGridLayout.h"
#include "editor/controllers/ControlGridLifeTimeController.h"
#include "editor/controllers/ControlPresetController.h"
#include "editor/controllers/ControlsController.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/PropertyController.h"
#include "editor/orientation/ControlScreenOrientationService.h"
#include "editor/preseteditor/PresetEditorStateSwitch.h"
#include "editor/controllers/LayoutController.h"
#include "editor/saving/WidgetSaver.h"
#include "editor/controllers/EditorController.h"
#include "editor/session/EditorSession.h"
#include "editor/systems/ExitEditorSystem.h"
#include "network/INetworkAttributeParser.h"
#include "network/NetworkController.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "editor/controllers/WidgetController.h"
#include "foundation/preload/IPreloader.h"
#include "app/view/ApplicationController.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/ILayoutRenderingService.h"
#include "engine/scene/tween/TweenManager.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/grid/GridDraggHelperFactory.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/facades/IControlEditorInput.h"
#include "presentation/rendering/LayoutWidgetCacheService.h"
#include "presentation/rendering/WidgetCarouselService.h"
#include "model/attributes/AttributeFactory.h"
#include "model/presets/IControlModelPreset.h"
#include "model/properties/PropertyFactory.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/EditorView.h"
#include "presentation/rendering/PVAView.h"
#include "presentation/grid/ScreenHelper.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/facades/ControlModelNetworkFactory.h"
#include "presentation/facades/IControlFacadeFactory.h"
#include "presentation/facades/WidgetFacade.h"
#include "app/views/ViewTemplateCatalogue.h"
#include "network/FromNetworkPropertyChanger.h"
#include "network/states/NetworkStateController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "shell/GUIView.h"
#include "shell/actionbar/ActionBarController.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/NavigationDrawerView.h"
#include "shell/drawer/NavigationDrawerController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarState.h"
#include "shell/states/ToolBarStateController.h"

namespace PVA::Installers {

namespace {

// The editor dimmed while several controls are chosen: a black veil of a fifth over the editor's
// layer, which lets taps through to the controls under it; gone when the subscription ends.
engine::Subscription SelectionBackdrop(engine::SceneObject& editorView)
{
    engine::SceneObject& veil = editorView.GetScene().CreateObject("selectedStateBackground", &editorView);
    veil.Transform().StretchToFill();
    auto& image = veil.AddComponent<engine::Image>();
    image.SetColor({0, 0, 0, 0.2F});
    image.SetRaycastTarget(false);
    // Holds a handle, not a reference: the veil is a child of the editor's layer and may already
    // be gone with it when the subscription ends. The handle then gives null and nothing is
    // destroyed twice.
    return engine::Subscription([handle = veil.GetHandle()] {
        if (auto* alive = handle.Get()) {
            alive->GetScene().Destroy(*alive);
        }
    });
}

// The state machines, all built at start, in this order.
void InstallStates(engine::Container& container)
{
    using namespace Core::Controllers;
    using Core::ViewStateController;
    // AppInstaller::OnComposed later takes this one from the container and connects it to pause
    // handling.
    container.BindInterfacesAndSelfTo<AppStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GridStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<EditorStateController>()
        .FromMethod<EditorStateController>([](engine::Container& c) {
            // The hooks resolve their partners when they are called, not here.
            // PresetEditorStateSwitch, whose factory needs EditorView, and the action bar's
            // controller are thus not built as a side effect of building this one. The preset is
            // passed on as std::any without being looked into.
            return std::make_shared<EditorStateController>(Core::States::EditorPresetEditState::Hooks{
                [&c](const std::any& preset) {
                    c.Resolve<PresetEditorStateSwitch>().SetState(Core::States::PresetEditorStateType::Enable, preset);
                },
                [&c] { c.Resolve<GUI::ActionBarStateController>().ResetToDefault(); }},
                [&c] { return SelectionBackdrop(c.Resolve<GUI::EditorView>().Owner()); });
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<AppModeStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppOrientationStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::ToolBarStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ViewStateController>()
        .FromMethod<ViewStateController>([](engine::Container& c) {
            // Two functions for the disconnected view: the first puts both bars into it, the
            // second takes them out again. Both look the bar controllers up at call time, as those
            // two are state machines of this same list.
            return std::make_shared<ViewStateController>(Core::States::ViewDisconnectedState::Bars{
                [&c] {
                    c.Resolve<GUI::ActionBarStateController>().SetState(GUI::ActionBarStateType::Disconnected);
                    c.Resolve<GUI::ToolBarStateController>().SetState(GUI::ToolBarStateType::Empty);
                },
                [&c] {
                    // A bar that another screen (the connection screen) has taken since is left
                    // to it; only a bar still showing the disconnected view goes back.
                    auto& actionBar = c.Resolve<GUI::ActionBarStateController>();
                    // Each bar is judged by itself. If the connection screen has put its own type
                    // on the action bar while the tool bar is still Empty, the action bar is left
                    // alone and only the tool bar reverts.
                    if (actionBar.CurrentType() == GUI::ActionBarStateType::Disconnected) {
                        actionBar.RevertToPreviousState();
                    }
                    auto& toolBar = c.Resolve<GUI::ToolBarStateController>();
                    // The tool bar may have no state at all, so the pointer is tested before its
                    // type is read.
                    const auto* tools = toolBar.CurrentState();
                    if (tools && tools->GetToolBarStateType() == GUI::ToolBarStateType::Empty) {
                        toolBar.RevertToPreviousState();
                    }
                }});
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<GUI::NavigationDrawerStateController>()
        .FromMethod<GUI::NavigationDrawerStateController>([](engine::Container& c) {
            // Both drawer parts are optional; without them the controller is still built and
            // receives null pointers.
            return std::make_shared<GUI::NavigationDrawerStateController>(c.TryResolve<GUI::NavigationDrawerView>(),
                c.TryResolve<GUI::NavigationDrawerController>());
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<GUI::ActionBarStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::IconPickerStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Network::NetworkStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PresetEditorStateController>().AsSingle().NonLazy();
}

} // namespace

// A [&c] hook that outlives its factory refers to the container itself, so it may run only while
// the container lives. NonLazy entries are built at start; the rest wait until something resolves
// them.
void ControllersInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<Core::AndroidController>()
        .FromMethod<Core::AndroidController>([](engine::Container& c) {
            return std::make_shared<Core::AndroidController>(
                c.Resolve<Core::Services::ILogger>(), c.Resolve<AndroidSettingsInstallerSettings>());
        })
        .AsSingle()
        .NonLazy();
    // Not NonLazy: made when first asked for, under its own type or as IWidgetCreator, and shared
    // from then on.
    container.BindInterfacesAndSelfTo<Core::Controllers::PVAController, Core::Controllers::IWidgetCreator>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Controllers::WidgetController>().AsSingle().NonLazy();
    // Built at start: the model and the layout converter reach it through its static instances.
    container.Bind<Core::Controllers::GridController>()
        .FromMethod<Core::Controllers::GridController>(
            [](engine::Container& c) { return std::make_shared<Core::Controllers::GridController>(c.Resolve<GUI::GridHelper>(),
                                                                                         c.TryResolve<Control::Dynamic::DynamicClusterGridLayout>());
            })
        .AsSingle()
        .NonLazy();
    // Copies of controls and the editor's dummy highlight of cloneable ones.
    container.BindInterfacesAndSelfTo<Core::Services::ControlsCloneController, Core::Models::IControlsCloneController>()
        .FromMethod<Core::Services::ControlsCloneController>([](engine::Container& c) {
            // The suffixes come from the settings record and are handed over in the order child,
            // target. The facade factory is optional.
            const auto& settings = c.Resolve<ServicesInstallerSettings>();
            return std::make_shared<Core::Services::ControlsCloneController>(Core::Services::ControlsCloneController::Services{
                c.Resolve<engine::Scheduler>(), c.Resolve<Core::Controllers::GridController>(), c.TryResolve<GUI::ControlFacadeFactory>(),
                {settings.DynamicChildSuffix, settings.DynamicTargetSuffix}});
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::ControlsStateController>()
        .FromMethod<Core::Controllers::ControlsStateController>([](engine::Container& c) {
            // Resolving the clone controller and the grid controller as arguments has both
            // finished before this object is. The clipboard manager may be null.
            return std::make_shared<Core::Controllers::ControlsStateController>(c.Resolve<Core::Services::ControlsCloneController>(),
                c.Resolve<Core::Controllers::GridController>(), c.Resolve<engine::Scheduler>(), c.TryResolve<Clipboard::ClipboardLayoutManager>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::DynamicControlHighlightedService>()
        .FromMethod<Core::Controllers::DynamicControlHighlightedService>([](engine::Container& c) {
            // The last link of a chain: this service needs the state controller, which in turn
            // needs the clone controller, so asking for it builds whatever is still missing.
            return std::make_shared<Core::Controllers::DynamicControlHighlightedService>(c.Resolve<Core::Controllers::ControlsStateController>());
        })
        .AsSingle()
        .NonLazy();
    // The editor's clipboard of controls; a paste undone unlinks the links cloned for it.
    container.BindInterfacesAndSelfTo<Core::Services::ControlTransferService, Core::Services::IControlTransferService>()
        .FromMethod<Core::Services::ControlTransferService>([](engine::Container& c) {
            return std::make_shared<Core::Services::ControlTransferService>(Core::Services::ControlTransferService::Services{
                c.Resolve<Core::Controllers::GridController>(), [](const Core::Services::ControlTransferService::ControlList& pasted) {
                    // The catalog is looked up through its static instance at the moment the
                    // function is called. If there is none, the cloned links are left as they are.
                    if (auto* catalog = Network::NetworkPluginCatalogService::Instance()) {
                        catalog->RemoveAllClonedLinksFrom(pasted);
                    }
                }});
        })
        .AsSingle();
    // Built at start so that the first turn of the device finds it listening.
    container.Bind<Core::Services::ControlScreenOrientationService>()
        .FromMethod<Core::Services::ControlScreenOrientationService>([](engine::Container& c) {
            // The grid and editor controllers are required, the network controller is not. The
            // preset widget is fetched through a function because the switch's factory needs
            // EditorView; resolving the switch here would build that layer as a side effect.
            return std::make_shared<Core::Services::ControlScreenOrientationService>(Core::Services::ControlScreenOrientationService::Services{
                c.Resolve<Core::Controllers::GridController>(), c.Resolve<Core::Controllers::EditorStateController>(),
                c.TryResolve<Network::NetworkController>(),
                [] {
                    // Looked up at each redraw, so the service can be built while no action bar
                    // exists yet; until then the redraw does nothing.
                    if (auto* bar = GUI::ActionBarController::Instance()) {
                        bar->RedrawLayout();
                    }
                },
                [&c] { return c.Resolve<Core::Controllers::PresetEditorStateSwitch>().PresetWidget(); }});
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::PropertyController>()
        .FromMethod<Core::Controllers::PropertyController>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::PropertyController>(c.Resolve<Core::Models::Property::CustomFactory>(),
                c.Resolve<Core::Models::Attribute::CustomFactory>(), c.TryResolve<Network::ControlMacrotypeManager>());
        })
        .AsSingle();
    container.Bind<GUI::ControlModelNetworkFactory>().AsSingle().NonLazy();
    // Built at start: the edit session reaches it through its static instance.
    container.BindInterfacesAndSelfTo<Core::Controllers::EditorControlsController, Core::Controllers::ControlsController,
                                     Core::Controllers::IRecordControlMaker>()
        .FromMethod<Core::Controllers::EditorControlsController>([](engine::Container& c) {
            // The first three are references and must be bound. The last three are pointers that
            // stay null when nothing is bound for them. A request for ControlsController or
            // IRecordControlMaker gets this same instance.
            return std::make_shared<Core::Controllers::EditorControlsController>(c.Resolve<Core::Controllers::GridController>(),
                c.Resolve<Core::Controllers::PropertyController>(), c.Resolve<GUI::ControlModelNetworkFactory>(),
                c.TryResolve<Network::ControlMacrotypeDataDistributor>(), c.TryResolve<GUI::ControlFacadeFactory>(),
                c.TryResolve<Clipboard::ClipboardLayoutManager>());
        })
        .AsSingle()
        .NonLazy();
    // Built at start: the menus reach the received presets through its static instance.
    container.Bind<Core::Controllers::ControlPresetController>().AsSingle().NonLazy();
    // A selected control's grid shown from the initialise hook to the dispose hook.
    container.BindInterfacesAndSelfTo<Core::Controllers::ControlGridLifeTimeController>().AsSingle().NonLazy();
    // The editor's drag and resize: one tracker per grid state, the drop step and the pointer marks.
    container.BindFactory<GUI::IGridDraggHelper::Factory>().FromFactory<GUI::GridDraggHelperFactory>();
    // Made when first resolved, which happens at the latest when the command listener below is
    // built at start.
    container.BindInterfacesAndSelfTo<Core::Services::ControlInputManager, GUI::IControlEditorInput>().AsSingle();
    container.Bind<Core::Services::GridFacadeHelper>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Controllers::ControlEditorActionHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Core::Services::ControlSelectionMarshaller>().AsSingle().NonLazy();
    // The bars' and menus' editor commands, answered for the app's whole life.
    container.Bind<Core::Controllers::EditorStateControllerActionCommandListener>()
        .FromMethod<Core::Controllers::EditorStateControllerActionCommandListener>([](engine::Container& c) {
            // Both are resolved once and captured by reference in the functions below. The
            // listener, the state controller and the input manager belong to the same container,
            // so those functions may be called only while it lives.
            auto& editor = c.Resolve<Core::Controllers::EditorStateController>();
            auto& input = c.Resolve<Core::Services::ControlInputManager>();
            // The listener gets functions instead of the controllers, so it can read and set the
            // editor's last arguments and change its state without holding either object. The
            // nesting test needs no instance and is passed by address.
            return std::make_shared<Core::Controllers::EditorStateControllerActionCommandListener>(
                Core::Controllers::EditorStateControllerActionCommandListener::Collaborators{
                    [&editor] { return editor.GetLastArguments(); },
                    [&editor](std::any args) { editor.SetLastArguments(std::move(args)); },
                    [&editor](Core::States::EditorStateType type, const std::any& args) { editor.SetStateType(type, args); },
                    &Core::PropertyHelper::HasOneNestedUiElement,
                    [&input] {
                        // The selection is read anew at each call and turned from facades into
                        // their control models, in the same order. No selection gives an empty
                        // list.
                        std::vector<std::shared_ptr<Core::Models::ControlModel>> controls;
                        for (const auto& facade : input.GetAllSelectedInSelectMode()) {
                            controls.push_back(facade->Control());
                        }
                        return controls;
                    }});
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::ApplicationController>().To<Core::Controllers::ApplicationController>().AsSingle().NonLazy();
    container.Bind<Core::Controllers::WidgetChooser>().AsSingle();
    // EditorSession asks for INetworkAttributeParser and gets this controller.
    container.BindInterfacesAndSelfTo<Core::Controllers::AttributeController, Network::INetworkAttributeParser>().AsSingle();
    container.BindInterfacesAndSelfTo<GUI::LayoutWidgetCacheService, GUI::ILayoutWidgetCacheService>().AsSingle();
    // Made at composition: it places the widgets side by side from the first active-widget change on.
    container.Bind<GUI::WidgetCarouselService>()
        .FromMethod<GUI::WidgetCarouselService>([](engine::Container& c) {
            // AppModeStateType is passed as a function, so the carousel can ask for the current
            // mode when it needs it and does not freeze the one in force at build time. The logger
            // goes in as a pointer to the bound ILogger.
            return std::make_shared<GUI::WidgetCarouselService>(c.Resolve<GUI::ILayoutRenderingService>(), c.Resolve<GUI::ScreenHelper>(),
                                                                c.Resolve<engine::TweenManager>(), &Core::StateManager::AppModeStateType,
                                                                &c.Resolve<Core::Services::ILogger>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::LayoutLoader>().AsSingle();
    // The view layers, in drawing order: PVAView, EditorView, then GUIView on top.
    container.Bind<GUI::PVAView>()
        .FromMethod<GUI::PVAView>([](engine::Container& c) {
            // The layer is instantiated from its template under the shared canvas context. Its
            // place in the drawing order follows from when this factory runs, so resolving a layer
            // early from another factory can change the stacking.
            auto& scene = c.Resolve<engine::Scene>();
            return GUI::Views::ViewTemplateCatalogue::InstantiateOwned<GUI::PVAView>(
                scene, c.Resolve<ControllersInstallerSettings>().PVATemplate, &ViewLayerRoot::GetCanvasContext(scene));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::EditorView>()
        .FromMethod<GUI::EditorView>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto view = GUI::Views::ViewTemplateCatalogue::InstantiateOwned<GUI::EditorView>(
                scene, c.Resolve<ControllersInstallerSettings>().EditorTemplate, &ViewLayerRoot::GetCanvasContext(scene));
            // Done inside the factory so that whoever gets EditorView finds ScreenHelper already
            // pointing at it, whichever code resolved the view first.
            c.Resolve<GUI::ScreenHelper>().SetEditorView(&view->Owner());
            return view;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::GUIView>()
        .FromMethod<GUI::GUIView>([](engine::Container& c) {
            // Bound last of the three so that it lies on top; code built sooner that needs it has
            // to put the lookup off, as the listable hint manager does with a function.
            auto& scene = c.Resolve<engine::Scene>();
            return GUI::Views::ViewTemplateCatalogue::InstantiateOwned<GUI::GUIView>(
                scene, c.Resolve<ControllersInstallerSettings>().GUITemplate, &ViewLayerRoot::GetCanvasContext(scene));
        })
        .AsSingle()
        .NonLazy();
    // After the layers: its busy indicator's view goes into the same group, above them.
    container.Bind<Core::Controllers::EditorAccessController>().AsSingle().NonLazy();
    // The preset editor's switch; its temporary layout is drawn where the editor draws.
    container.Bind<Core::Controllers::PresetEditorStateSwitch>()
        .FromMethod<Core::Controllers::PresetEditorStateSwitch>([](engine::Container& c) {
            using Core::Models::ControlModel;
            // Resolving the view here makes the editor's layer exist before the switch. The
            // pointer is kept by the facade function below, so that function is usable only as
            // long as the view lives.
            auto* view = &c.Resolve<GUI::EditorView>().Owner();
            // Optional: without the record the panel colour is passed as nullopt.
            const auto* app = c.TryResolve<AppInstallerSettings>();
            // The entries are positional: scheduler, layout, widget, main panel, preset control,
            // panel properties, facade, protocol, colour. Their order has to match the declaration
            // of Services. All but the scheduler and the colour are functions that look up what
            // they need when called, not when the switch is built.
            Core::States::PresetEditorEnableState::Services enable{
                c.Resolve<engine::Scheduler>(),
                [&c] { return c.Resolve<Core::Controllers::LayoutController>().CreateModel(true); },
                [&c](const std::shared_ptr<Core::Models::ILayout>& layout, const std::string& uid) {
                    return c.Resolve<Core::Controllers::WidgetController>().CreateModel(layout, uid);
                },
                [&c](const std::shared_ptr<Core::Models::IWidget>& widget) {
                    return Core::Controllers::ControlsController::CreateWidgetMainPanel(c.Resolve<ControlModel::Factory>(), widget);
                },
                // The preset's own control, made as an insert from the presets menu makes it, in
                // the cells of the panel's preset-sized grid (without them it would have no size).
                [&c](const std::shared_ptr<Core::Models::IControlModelPreset>& preset, const std::shared_ptr<ControlModel>& panel) {
                    c.Resolve<Core::Controllers::GridController>().SetGridModelCells(panel, false);
                    return c.Resolve<Core::Controllers::EditorControlsController>().CreateModel(preset, panel, false, true);
                },
                [&c](const std::shared_ptr<ControlModel>& panel) {
                    // Without a macrotype manager the panel keeps the properties it was created
                    // with.
                    if (auto* macrotypes = Network::ControlMacrotypeManager::Instance()) {
                        macrotypes->InitializeMainPanelPropsFromMacrotype(
                            panel, {c.Resolve<Core::Models::Property::CustomFactory>(), c.Resolve<Core::Models::Attribute::CustomFactory>()});
                    }
                },
                [&c, view](const std::shared_ptr<Core::Models::ILayout>& layout, const std::shared_ptr<Core::Models::IWidget>& widget) {
                    // The facade is returned as an untyped holder. Its deleter captures the
                    // facade's own pointer by value, which keeps the facade alive until Dispose
                    // has been called; after that the captured copy goes too. The caller needs to
                    // know nothing about facades to end the drawing.
                    const auto facade = c.Resolve<Core::Controllers::LayoutController>().EditorCreateFacade(layout, widget, view);
                    // Dropping the holder disposes the facade tree.
                    return std::shared_ptr<void>(facade.get(), [facade](void*) {
                        // A shared_ptr built with a deleter runs it even for a null pointer, so a
                        // facade that was not created has to be caught here.
                        if (facade) {
                            facade->Dispose();
                        }
                    });
                },
                [&c]() -> NetworkCore::IProtocol* {
                    // Asked anew at each call, so a protocol that has changed since the switch was
                    // built is picked up; null when no network controller is bound.
                    auto* network = c.TryResolve<Network::NetworkController>();
                    return network ? network->Protocol() : nullptr;
                },
                app ? std::optional(app->PresetEditorMainPanelColor) : std::nullopt};
            // The services are moved in, as nothing here uses them afterwards. The last argument
            // gives the switch a way to reset the action bar without holding its controller.
            return std::make_shared<Core::Controllers::PresetEditorStateSwitch>(c.Resolve<Core::Controllers::PresetEditorStateController>(),
                                                                               std::move(enable),
                                                                               [&c] { c.Resolve<GUI::ActionBarStateController>().ResetToDefault(); });
        })
        .AsSingle();
    // Leaving the preset editor, and the preset's widget as the current one while it is edited.
    container.Bind<PresetEditorExitViews>()
        .FromMethod<PresetEditorExitViews>([](engine::Container& c) {
            // Built at start although the switch is not marked NonLazy, so this also brings the
            // switch and, through it, EditorView into being.
            return std::make_shared<PresetEditorExitViews>(c.Resolve<Core::Controllers::PresetEditorStateSwitch>(),
                c.Resolve<Core::Controllers::EditorStateController>(), c.Resolve<GUI::ActionBarStateController>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<EditedWidgetSource>()
        .FromMethod<EditedWidgetSource>(
            [](engine::Container& c) { return std::make_shared<EditedWidgetSource>(c.Resolve<Core::Controllers::PresetEditorStateSwitch>()); })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::EditorSession, Core::Controllers::EditorController>()
        .FromMethod<Core::Controllers::EditorSession>([](engine::Container& c) {
            // The undo service, the editor's layer and the attribute parser are required; the
            // layout controller may be null. A request for EditorController gets this session too.
            auto session = std::make_shared<Core::Controllers::EditorSession>(c.Resolve<Core::Services::EditorUndoRedoStackService>(),
                c.TryResolve<Core::Controllers::LayoutController>(), &c.Resolve<GUI::EditorView>().Owner(), &c.Resolve<Network::INetworkAttributeParser>());
            // The hooks go to the network controller only if there is one; without it the session
            // is built all the same, with no hooks set.
            if (auto* network = c.TryResolve<Network::NetworkController>()) {
                network->SetEditorHooks(
                    [](bool granted, const std::string& widgetUid, const std::string& info, bool preset) {
                        // The access controller is looked up when the answer arrives. If there is
                        // none, the answer is dropped. The preset flag only selects the mode: true
                        // gives Preset, false gives Widget.
                        if (auto* access = Core::Controllers::EditorAccessController::Instance()) {
                            access->OnEditorAccessResponse(granted, widgetUid, info,
                                preset ? Core::Controllers::EditAccessMode::Preset : Core::Controllers::EditAccessMode::Widget);
                        }
                    },
                    [session = session.get(), saver = c.TryResolve<Core::Controllers::WidgetSaver>()](const NetworkCore::EventInfo& info) {
                        // The editor's own end of a wait is no answer: the desktop's may still come.
                        if (saver && !session->EndingItsOwnWait()) {
                            // The saver hears the desktop's answer before the session does, so its
                            // handler has run by the time the session reacts. The session is
                            // captured as a raw pointer, so the hook does not keep it alive and
                            // may not be called after it is gone.
                            saver->OnSaveAnswered(info);
                        }
                        // The session is told in both cases, also when it ended the wait itself.
                        session->OnWidgetSaved(info);
                    });
            }
            return session;
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::ExitEditorSystem>().AsSingle().NonLazy();
    // The machines can be bound after the factories that resolve them, such as the command
    // listener with EditorStateController, because binding only records how to build. They do have
    // to be bound before those factories run.
    InstallStates(container);
    container.BindInterfacesAndSelfTo<Core::Services::EditorStateChangeObserver>().AsSingle().NonLazy();
}

} // namespace PVA::Installers
