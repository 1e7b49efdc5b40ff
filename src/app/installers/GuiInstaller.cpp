/*
 * Binds the GUI layer: bars, menus, popups, drawer, hints, toasts, refresh spinners and the icon
 * picker, with the functions that connect them to the models and the editor. Builders place the
 * views under one GUIView, and a view built later lies over the earlier ones, so the order of
 * resolving decides what covers what. Factories resolve a view they must lie above before building
 * their own. Controllers get their surroundings as small functions, most of which look up
 * singletons when called, because these may not exist while the GUI is composed. Menu controllers
 * also register their states with the shared dropdown controller while they are built.
 */
#include "app/installers/GuiInstaller.h"

#include "app/AppManager.h"
#include "app/widgets/WidgetUtils.h"
#include "foundation/logging/AppLogger.h"
#include "engine/loop/Task.h"
#include "model/contracts/IAttribute.h"
#include "model/values/AttributeValue.h"
#include "app/settings/AppInstallerSettings.h"
#include "app/view/PVAController.h"
#include "editor/controllers/ControlPresetController.h"
#include "editor/controllers/EditorController.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/preseteditor/PresetEditorStateSwitch.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/EditorViewZoom.h"
#include "editor/states/GridStateType.h"
#include "engine/scene/EventSystem.h"
#include "foundation/states/StateManager.h"
#include "shell/GuiInstallerSettings.h"
#include "engine/container/Container.h"
#include "foundation/account/UserAccountData.h"
#include "engine/loop/Application.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/tween/TweenManager.h"
#include "engine/storage/PreferenceStore.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "foundation/assets/StreamingAssets.h"
#include "foundation/assets/SvgIconBundle.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IWidget.h"
#include "shell/BarIconLoader.h"
#include "shell/GuiController.h"
#include "shell/GuiRect.h"
#include "shell/actionbar/ActionBarController.h"
#include "shell/actionbar/ActionBarEditorStateFollower.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/actionbar/ActionBarViewBuilder.h"
#include "app/widgets/PropertyHelper.h"
#include "app/widgets/WidgetUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "presentation/rendering/LayoutUtils.h"
#include "editor/services/ControlInputManager.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/images/AssetDataFileManager.h"
#include "network/LocalStorageService.h"
#include "shell/states/ToolBarStateController.h"
#include "shell/toolbar/ToolBarController.h"
#include "shell/images/ImageProvider.h"
#include "presentation/images/SpriteFiles.h"
#include "menus/plugins/PluginScrollItemFacadeFactory.h"
#include "menus/plugins/PluginScrollItemView.h"
#include "foundation/logging/ILogger.h"
#include "shell/viewmode/LayoutPaginator.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "shell/viewmode/SliderTooltipService.h"
#include "shell/toolbar/ToolBarEditorStateFollower.h"
#include "shell/toolbar/ToolBarView.h"
#include "shell/toolbar/ToolBarViewBuilder.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupController.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupProvider.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextState.h"
#include "shell/NavigationDrawerView.h"
#include "shell/NavigationDrawerViewBuilder.h"
#include "shell/drawer/NavigationDrawerController.h"
#include "shell/refresh/LayoutRefreshService.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/iconpicker/AppIconPickerMenuViewBuilder.h"
#include "shell/states/IconPickerStateController.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/app/OrientationTools.h"
#include "shell/refresh/PluginCatalogRefreshService.h"
#include "shell/refresh/PresetRefreshService.h"
#include "panels/clipboard/ClipboardIconPickerView.h"
#include "panels/events/PresetPanelBeginDragEvent.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "runtime/clipboard/IClipboardImageHashService.h"
#include "shell/iconpicker/ImageFromGallerySelector.h"
#include "engine/scene/ScrollRect.h"
#include "network/NetworkController.h"
#include "foundation/preload/IPreloader.h"
#include "shell/hints/ListableHintManager.h"
#include "shell/hints/PopupHintController.h"
#include "shell/hints/PopupHintViewBuilder.h"
#include "toolkit/theme/PopupHintUiSettings.h"
#include "plugins/hints/HintTextSource.h"
#include "shell/refresh/PullRefreshSpinnerViewBuilder.h"
#include "network/NetworkConnectionController.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "foundation/app/AppModeStateController.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionMenuViewBuilder.h"
#include "menus/popups/AppSettingsPopup.h"
#include "menus/popups/AppSettingsPopupView.h"
#include "menus/popups/AppSettingsPopupViewBuilder.h"
#include "menus/popups/ControlPresetsPopup.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "menus/popups/ControlPresetsPopupViewBuilder.h"
#include "menus/popups/HiddenControlsPopup.h"
#include "menus/popups/HiddenControlsPopupView.h"
#include "menus/popups/HiddenControlsPopupViewBuilder.h"
#include "menus/popups/PopupViewsPool.h"
#include "menus/popups/PopupFactory.h"
#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "shell/FontSizeManager.h"
#include "shell/GUIView.h"
#include "toolkit/theme/ThemeRules.h"
#include "engine/scene/gestures/GestureHost.h"
#include "presentation/grid/ScreenHelper.h"
#include "toolkit/gui/drag/DynamicPositionButton.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"
#include "shell/ToastrController.h"
#include "app/views/ViewTemplateCatalogue.h"
#include "shell/hints/HintManager.h"
#include "presentation/views/HintView.h"
#include "menus/dialogs/DialogMenuStates.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "shell/ToastrView.h"
#include "toolkit/ToastrUiSettings.h"
#include "shell/UiStateManager.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/dialogs/DialogMenuInternetConnectionState.h"
#include "shell/states/DropdownMenuStateController.h"
#include "shell/states/FullScreenMenuStateController.h"
#include "app/account/UserAccountUtils.h"
#include "app/view/WidgetDuplicateAnswerWait.h"
#include "app/view/WidgetDuplicateController.h"
#include "app/widgets/WidgetUtils.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/clipboard/ControlTransferService.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/WidgetContextDropdownMenuController.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/ExistingPluginDistributor.h"
#include "plugins/GatewayParamContextMenuHelper.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorControlContextState.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextState.h"
#include "shell/dropdowns/DropdownMenuWidgetViewControlContextState.h"
#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"
#include "menus/dropdowns/WidgetEditorDropdownMenuController.h"
#include "menus/dropdowns/WidgetViewDropdownMenuController.h"
#include "editor/states/PresetEditorStateType.h"
#include "model/contracts/ILayout.h"
#include "model/layouts/WidgetVisibility.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorState.h"
#include "shell/dropdowns/DropdownMenuWidgetViewState.h"
#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"
#include "app/installers/DropdownMenuStates.h"
#include "app/installers/InfoSheetMenus.h"

#include <map>

namespace PVA::Installers {
namespace {

// Looked up anew per call, so callers see a change of widget. Null stands both for no controller
// and for a controller without a current widget, and the callers here treat the two alike.
std::shared_ptr<Core::Models::IWidget> CurrentWidget()
{
    const auto* pva = Core::Controllers::IPVAController::Instance();
    return pva ? pva->GetCurrentWidget() : nullptr;
}

// The current widget's icon for the action bar; nothing when the widget names none or the lookup
// fails (the bar then shows its default icon).
engine::Task<void> LoadWidgetIcon(engine::CancellationToken token, std::function<void(const Core::SpriteData&)> done)
{
    // An attribute that is absent and one holding an empty string end the same way: done is called
    // at once with an empty sprite. This happens before the first co_await, so the bar gets its
    // default icon without waiting for a load.
    const auto source = Core::WidgetUtils::GetCurrentWidgetAttribute(Core::Models::PropertyType::Icon, Core::Models::AttributeType::ImageSource);
    const auto widget = CurrentWidget();
    if (!widget || !source || source->GetValue<std::string>().empty()) {
        done({});
        co_return;
    }
    Core::SpriteData icon;
    // The sprite is declared outside the try block, so a failed load leaves it empty and the code
    // after the catch still runs. The bar is then told about the failure through an empty sprite,
    // and no exception leaves the coroutine from here.
    try {
        icon = co_await Core::WidgetUtils::GetWidgetIcon(widget, token, nullptr);
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintWarning(std::string("The widget's icon did not load: ") + error.what());
    }
    // Checked after the wait, since the bar may have moved on to another widget meanwhile. Without
    // the check a slow icon of the former widget could replace the newer one.
    if (!token.IsCancellationRequested()) {
        done(icon);
    }
}

// The pictures of the GUI's image list, by the file names the image provider gives.
GUI::SpriteSource Sprites(engine::Container& c)
{
    // The file store is resolved when the function is made and captured by reference, so later
    // calls skip the container. The store is a single instance and has to outlive the function.
    return [&files = c.Resolve<GUI::SpriteFiles>()](const std::string& file) { return files.Get(file); };
}

// Sets up the bar in layers: icon loader, view, controller, and the follower that ties the bar to
// the editor's state. The controller's factory resolves the view and the loader, so starting the
// controller is enough to bring up all three.
void BindActionBar(engine::Container& container)
{
    container.Bind<GUI::BarIconLoader>()
        .FromMethod<GUI::BarIconLoader>([](engine::Container&) {
            return std::make_shared<GUI::BarIconLoader>(Core::Utils::SvgIconBundle::Load(Core::Utils::StreamingAssets::Path() / "icons"));
        })
        .AsSingle();
    // Before the connection menu: the first-start screen covers the whole layer, bar included.
    container.Bind<GUI::ActionBarView>()
        .FromMethod<GUI::ActionBarView>([](engine::Container& c) {
            auto& view = GUI::ActionBarViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>());
            // The deleter does nothing because the view is a component of a scene object, which
            // the scene frees. The container's pointer only makes the view resolvable; a normal
            // deleter would free it a second time. The other GUI views with an empty deleter
            // follow the same rule.
            return std::shared_ptr<GUI::ActionBarView>(&view, [](auto*) {});
        })
        .AsSingle();
    container.Bind<GUI::ActionBarController>()
        .FromMethod<GUI::ActionBarController>([](engine::Container& c) {
            // The undo service is optional. Without it both buttons report that there is nothing
            // to undo or redo, and the pointer to the stack event is null, so the bar has no event
            // to listen to.
            auto* undo = c.TryResolve<Core::Services::EditorUndoRedoStackService>();
            // The members are filled by position, so the order of these functions is part of the
            // contract with Sources. Several have the same signature, and two swapped entries,
            // such as undo and redo, would compile and act wrongly.
            GUI::ActionBarController::Sources sources{
                [] {
                    const auto widget = CurrentWidget();
                    return widget ? widget->Name() : std::string();
                },
                [] {
                    const auto widget = CurrentWidget();
                    // A widget counts as pinned when it has a pinned layout uid with text in it; a
                    // uid object holding an empty string means not pinned.
                    return widget && widget->PinnedLayoutUid() && !widget->PinnedLayoutUid()->Value().empty();
                },
                [undo] { return undo && undo->CanUndo(); }, [undo] { return undo && undo->CanRedo(); }, &c.Resolve<GUI::BarIconLoader>(),
                undo ? &undo->OnStackUpdated() : nullptr,
                [] {
                    const auto* pva = Core::Controllers::PVAController::Instance();
                    return pva ? pva->GetActiveLayoutPassportHash() : std::string();
                },
                &CurrentWidget,
                [](engine::CancellationToken token, std::function<void(const Core::SpriteData&)> done) {
                    // Redraws before the loop runs (at composition) show the default icon.
                    if (!engine::Scheduler::Current()) {
                        done({});
                        return;
                    }
                    LoadWidgetIcon(std::move(token), std::move(done));
                },
                []() -> std::optional<engine::Color> {
                    const auto colour = Core::WidgetUtils::GetCurrentWidgetAttribute(Core::Models::PropertyType::Icon, Core::Models::AttributeType::Color);
                    // Three things can be lacking here, the attribute, its value or a colour in
                    // the value, and the optional lets the bar treat them as one case: no colour
                    // of its own.
                    const auto value = colour ? colour->GetValue() : nullptr;
                    return value ? value->Value.As<engine::Color>() : std::nullopt;
                },
                [] { return Core::StateManager::GetPresetEditorState() == Core::States::PresetEditorStateType::Enable; }};
            // The theme's action bar settings are taken by reference, so they must be loaded
            // before this controller is built and stay in place while it lives.
            auto controller = std::make_shared<GUI::ActionBarController>(*GUI::ActionBarUiSettings::Instance(), c.Resolve<GUI::ActionBarView>(),
                                                                         std::move(sources));
            // The bar follows its machine from now on, starting with the state it is in.
            auto& states = c.Resolve<GUI::ActionBarStateController>();
            // The machine gets a plain pointer and does not keep the controller alive; the
            // container does. Setting the callback does not draw anything here, so the current
            // state is drawn by the call that follows. That call passes null, as there is no state
            // data at start.
            states.SetRedraw([bar = controller.get()](GUI::ActionBarStateType type, const GUI::ActionBarStateData* data) {
                bar->UpdateActionBar(type, data);
            });
            controller->UpdateActionBar(states.CurrentType(), nullptr);
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::ActionBarEditorStateFollower>()
        .FromMethod<GUI::ActionBarEditorStateFollower>([](engine::Container& c) {
            // Resolving the action bar's state controller gives the follower the machine that the
            // redraw above is attached to. It changes the machine's state and leaves the drawing
            // to the bar's own controller.
            return std::make_shared<GUI::ActionBarEditorStateFollower>(c.Resolve<Core::Controllers::EditorStateController>(),
                                                                        c.Resolve<GUI::ActionBarStateController>(),
                                                                        GUI::ControlPropertyUiSettings::Instance());
        })
        .AsSingle()
        .NonLazy();
}

// The edit type of an attribute's plugin link, from its gateway and the plugin catalogue.
Core::Models::AttributeEditType GatewayEditType(const Core::Models::IAttribute& attribute)
{
    using Core::Models::AttributeEditType;
    // The cases run from the narrowest to the widest. No gateway gives NotDefined, a gateway for
    // the context menu gives ContextMenu without asking the catalogue, and just the remaining ones
    // are looked up there.
    const auto gateway = Network::GatewayParamItemWrapperDistributor::GetGatewayParam(&attribute);
    if (!gateway) {
        return AttributeEditType::NotDefined;
    }
    if (Network::GatewayParamItemExtensions::IsGatewayForContextMenu(gateway->GatewayItem())) {
        return AttributeEditType::ContextMenu;
    }
    const auto* catalog = Network::NetworkPluginCatalogService::Instance();
    const auto type = catalog ? catalog->TryGetActionGatewayEditType(*gateway) : AttributeEditType::NotDefined;
    // A gateway that the catalogue cannot place becomes FromPlugin, as does a gateway met while
    // there is no catalogue. NotDefined therefore tells the caller one thing: the attribute has no
    // gateway.
    return type == AttributeEditType::NotDefined ? AttributeEditType::FromPlugin : type;
}

// The active layout's widget of that uid, or none.
std::shared_ptr<Core::Models::IWidget> ActiveLayoutWidget(const std::string& uid)
{
    const auto layout = GUI::LayoutUtils::GetActiveLayout();
    if (!layout) {
        return nullptr;
    }
    // A plain search through the layout's children that skips empty entries and returns the first
    // match. The uid is compared as text, so an unknown or outdated uid ends in null instead of an
    // error.
    for (const auto& widget : layout->Children()) {
        if (widget && widget->Uid() == uid) {
            return widget;
        }
    }
    return nullptr;
}

// The colour of the widget's icon (its Icon property's Color attribute), when it has one.
std::optional<engine::Color> WidgetIconColor(const std::string& uid)
{
    // Each step passes null on to the next, so a uid without a widget, a widget without an Icon
    // property and a property without a colour all arrive at an empty result without an early
    // return.
    const auto widget = ActiveLayoutWidget(uid);
    const auto property = widget ? Network::IEntityWithPropertiesExtensions::GetProperty(*widget, Core::Models::PropertyType::Icon) : nullptr;
    const auto attribute = property ? property->GetAttribute(Core::Models::AttributeType::Color) : nullptr;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function, which covers its use in the return below.
    const auto& value = attribute ? attribute->GetValue() : nullptr;
    return value ? value->Value.As<engine::Color>() : std::nullopt;
}

// Connects the tool bar to the widget lookups above and to the editor's selection, and also binds
// the picture sources and the paginator view that other menus share. Those extra bindings are
// mostly lazy and are built by whoever resolves them first.
void BindToolBar(engine::Container& container)
{
    container.Bind<GUI::ToolBarView>()
        .FromMethod<GUI::ToolBarView>([](engine::Container& c) {
            // Built under the layer's owner object, next to the action bar, the menus and the
            // screens. Its place among these siblings follows from when it is first resolved,
            // which is why the connection screen and the drawer resolve it before building
            // themselves.
            auto& view = GUI::ToolBarViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner());
            return std::shared_ptr<GUI::ToolBarView>(&view, [](auto*) {});
        })
        .AsSingle();
    container.Bind<GUI::AnchoredToolBarBackButton>().AsSingle();
    container.Bind<GUI::ToolBarController>()
        .FromMethod<GUI::ToolBarController>([](engine::Container& c) {
            GUI::ToolBarController::Services services;
            services.Updater.Icons = &c.Resolve<GUI::BarIconLoader>();
            services.Updater.ActiveLayoutPassportHash = [] {
                const auto* pva = Core::Controllers::PVAController::Instance();
                return pva ? pva->GetActiveLayoutPassportHash() : std::string();
            };
            // The uid is turned into a widget when the icon is requested, so the answer belongs to
            // the layout active at that moment. After a switch of layout the same uid may match
            // nothing, and the helper is then given null.
            services.Updater.WidgetIcon = [](const std::string& uid, engine::CancellationToken token) {
                return Core::WidgetUtils::GetWidgetIcon(ActiveLayoutWidget(uid), std::move(token), nullptr);
            };
            services.Updater.WidgetIconColor = &WidgetIconColor;
            services.HasOneNestedUiElement = [](const Core::Models::IProperty& property) { return Core::PropertyHelper::HasOneNestedUiElement(property); };
            services.SelectedControl = []() -> std::shared_ptr<Core::Models::ControlModel> {
                // Takes the model through the selected facade. No input manager, no selection and
                // a facade without a control all give null, which the bar reads as nothing
                // selected.
                const auto* input = Core::Services::ControlInputManager::Instance();
                const auto facade = input ? input->SelectedControl() : nullptr;
                return facade ? facade->Control() : nullptr;
            };
            // Comparing an unset mode with Editor gives false, so before the first mode is set the
            // bar does not behave as in the editor.
            services.IsEditorMode = [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::Editor; };
            // The member stays an empty function when no validator is bound, and whoever calls it
            // has to test it first. The pointer captured otherwise is const and belongs to the
            // container.
            if (const auto* validator = c.TryResolve<Network::GatewayParamValidator>()) {
                services.HasExternalGateway = [validator](const Core::Models::IAttribute& attribute) {
                    return validator->DoesAttributeHaveExternalGateway(attribute);
                };
            }
            services.GatewayEditType = &GatewayEditType;
            services.OpensPanel = &GUI::EditorAttributePanelStateController::OpensPanel;
            services.OpenSamePanel = &GUI::EditorAttributePanelStateController::OpenSamePanel;
            auto controller = std::make_shared<GUI::ToolBarController>(c.Resolve<GUI::ToolBarView>(), *GUI::ToolBarUiSettings::Instance(),
                                                                       GUI::ControlPropertyUiSettings::Instance(), std::move(services),
                                                                       c.Resolve<GUI::AnchoredToolBarBackButton>());
            // The machine has to know its controller before the first state change reaches it. The
            // pointer is not owning: the container keeps the controller, and the machine must not
            // use it after the container is gone.
            c.Resolve<GUI::ToolBarStateController>().SetToolBarController(controller.get());
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::ImageProvider>()
        .FromMethod<GUI::ImageProvider>([](engine::Container& c) { return std::make_shared<GUI::ImageProvider>(c.Resolve<GuiInstallerSettings>().Images); })
        .AsSingle();
    container.Bind<GUI::SpriteFiles>()
        .FromMethod<GUI::SpriteFiles>([](engine::Container& c) {
            // Looks for pictures in the bundle folder below the streaming assets path, so callers
            // pass file names relative to that folder. The Sprites function above is the usual way
            // in.
            return std::make_shared<GUI::SpriteFiles>(&c.Resolve<Core::Services::ILogger>(),
                                                      Core::Utils::StreamingAssets::Path() / Core::Utils::IconsBundleProvider::BundleFolder);
        })
        .AsSingle();
    // Rows of a plugin list, for whichever list asks for them; the template is built on the first ask.
    container.Bind<GUI::PluginScrollItemFacadeFactory>()
        .FromMethod<GUI::PluginScrollItemFacadeFactory>([](engine::Container& c) {
            // The picture is found in two steps: the provider maps the name PluginGroup to a file
            // name, and the sprite store loads that file. A name the provider does not know gives
            // a null picture, and the row is built without one.
            const auto& images = c.Resolve<GUI::ImageProvider>();
            const auto group = images.GetSprite("PluginGroup");
            auto& row = GUI::PluginScrollItemView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                                                         group ? c.Resolve<GUI::SpriteFiles>().Get(*group) : nullptr);
            // The factory keeps a reference to the one template row and makes the list rows from
            // it. The services are captured once, so the lists that use this factory share one
            // image provider and one scheduler.
            return std::make_shared<GUI::PluginScrollItemFacadeFactory>(
                row, GUI::PluginScrollItemFacade::Services{&images, Sprites(c), &c.Resolve<engine::Scheduler>()});
        })
        .AsSingle();
    // The view belongs to its scene object, which the GUI layer owns.
    container.Bind<GUI::LayoutPaginatorView>()
        .FromMethod<GUI::LayoutPaginatorView>([](engine::Container& c) {
            // The dots stand above the tool bar, so the builder needs that bar's height. The
            // height is read here once, when the paginator view is first resolved, and the tool
            // bar's theme settings must be loaded by then.
            auto& view = GUI::LayoutPaginatorView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                                                         GUI::ToolBarUiSettings::Instance()->GetToolBarViewHeight());
            // The page's dots and pull grip belong to the page: every bar, menu and screen of the GUI
            // layer lies over them (built on first use, after those, they were drawn over the
            // connection screen).
            view.Owner().SetSiblingIndex(0);
            return std::shared_ptr<GUI::LayoutPaginatorView>(&view, [](GUI::LayoutPaginatorView*) {});
        })
        .AsSingle();
    container.Bind<GUI::SliderTooltipService>()
        .FromMethod<GUI::SliderTooltipService>([](engine::Container& c) { return std::make_shared<GUI::SliderTooltipService>(c.Resolve<engine::Scene>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::ToolBarEditorStateFollower>()
        .FromMethod<GUI::ToolBarEditorStateFollower>([](engine::Container& c) {
            // Resolved for its side effect: building the controller registers it with the tool
            // bar's state machine. The follower drives that machine, and a state set before the
            // registration would find no controller to show it.
            c.Resolve<GUI::ToolBarController>();
            auto& paginator = c.Resolve<GUI::LayoutPaginator>();
            // The follower gets the paginator as an on/off function and needs nothing else of it.
            // Capturing the paginator by reference is sound while both are single instances of the
            // same container.
            return std::make_shared<GUI::ToolBarEditorStateFollower>(c.Resolve<Core::Controllers::EditorStateController>(),
                                                                     c.Resolve<Core::Controllers::AppModeStateController>(),
                                                                     c.Resolve<GUI::ToolBarStateController>(),
                                                                     [&paginator](bool on) { paginator.Enable(on); });
        })
        .AsSingle()
        .NonLazy();
}

// A popup view's template: built under the GUI layer.
template <class Builder>
GUI::PopupViewsPool::Template PopupViewTemplate(engine::Container& c)
{
    // Building waits until the returned function is called. The container is captured by
    // reference, so a template kept by the pool may be used just as long as the container exists.
    // The layer is looked up at that moment too.
    return [&c]() -> GUI::PopupView& { return Builder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner()); };
}

// A popup's view, keyed by its popup type, taken from the pool on first use.
template <class View>
void BindPopupView(engine::Container& container, Core::Signals::PopupType type)
{
    // The id tells the bindings apart, because they share the base type PopupView. A caller has to
    // pass the same popup type when resolving, as the popup factories below do.
    container.Bind<GUI::PopupView, View>()
        .WithId(type)
        .template FromMethod<View>([type](engine::Container& c) {
            // The cast gives null when the pool's template for this type builds another kind of
            // view. The View argument here and the builder listed for that type in the pool
            // therefore have to be changed together.
            auto* view = dynamic_cast<View*>(c.Resolve<GUI::PopupViewsPool>().Get(type));
            return std::shared_ptr<View>(view, [](View*) {});
        })
        .AsSingle();
}

// Three places have to agree for a popup to open: the pool's template map, the view binding by
// type, and the maker given to the popup factory. A new popup type needs an entry in each of them.
// The provider and the two controllers after it work with whatever the factory offers.
void BindPopups(engine::Container& container)
{
    using Core::Signals::PopupType;
    container.Bind<GUI::PopupViewsPool>()
        .FromMethod<GUI::PopupViewsPool>([](engine::Container& c) {
            return std::make_shared<GUI::PopupViewsPool>(std::map<PopupType, GUI::PopupViewsPool::Template>{
                {PopupType::PresetsMenu, PopupViewTemplate<GUI::ControlPresetsPopupViewBuilder>(c)},
                {PopupType::AppSettings, PopupViewTemplate<GUI::AppSettingsPopupViewBuilder>(c)},
                {PopupType::HiddenControlsMenu, PopupViewTemplate<GUI::HiddenControlsPopupViewBuilder>(c)},
            });
        })
        .AsSingle();
    BindPopupView<GUI::ControlPresetsPopupView>(container, PopupType::PresetsMenu);
    BindPopupView<GUI::AppSettingsPopupView>(container, PopupType::AppSettings);
    BindPopupView<GUI::HiddenControlsPopupView>(container, PopupType::HiddenControlsMenu);
    container.Bind<GUI::PopupHelper>().AsSingle();
    container.Bind<GUI::IPopupFactory>()
        .FromMethod<GUI::IPopupFactory>([](engine::Container& c) {
            // The makers run when a popup is asked for, not here. They capture the container by
            // reference and resolve the view by its type then, so a popup's view is built on its
            // first use while the popup object itself is new per call.
            auto factory = std::make_shared<GUI::PopupFactory>();
            // The presets popup's spinner, made before the factory and so before the provider that
            // keeps the popups: it outlives them, and a popup still waiting for its presets when
            // the app closes ends its spinner on a live preloader.
            auto* presetsBusy = &c.Resolve<Core::Services::IPreloader>(Core::Services::PreloaderType::GuiLocal);
            factory->Bind(Core::Signals::PopupType::AppSettings, [&c] {
                auto& scene = c.Resolve<engine::Scene>();
                auto& view = c.Resolve<GUI::AppSettingsPopupView>(PopupType::AppSettings);
                return std::make_unique<GUI::AppSettingsPopup>(view, scene, c.Resolve<ServicesInstallerSettings>(), c.Resolve<InputInstallerSettings>());
            });
            factory->Bind(Core::Signals::PopupType::PresetsMenu, [&c, presetsBusy] {
                auto& scene = c.Resolve<engine::Scene>();
                auto& view = c.Resolve<GUI::ControlPresetsPopupView>(PopupType::PresetsMenu);
                GUI::ControlPresetsPopup::Services services;
                // The editor controller is looked up as the popup is made, and the popup is given
                // null if there is none. The network controller is looked up later still, at the
                // request for the catalogue.
                services.Editor = Core::Controllers::EditorController::Instance();
                services.Preloader = presetsBusy;
                // Without a network controller the request is dropped quietly, and the popup gets
                // no answer from this call.
                services.RequestPresetCatalog = [] {
                    if (auto* network = Network::NetworkController::Instance()) {
                        network->RequestPresetCatalog();
                    }
                };
                services.Images = &c.Resolve<GUI::ImageProvider>();
                services.Sprites = Sprites(c);
                return std::make_unique<GUI::ControlPresetsPopup>(view, scene, c.Resolve<Core::Controllers::EditorControlsController>(),
                                                                  c.Resolve<Core::Controllers::ControlPresetController>(), std::move(services));
            });
            factory->Bind(Core::Signals::PopupType::HiddenControlsMenu, [&c] {
                auto& scene = c.Resolve<engine::Scene>();
                auto& view = c.Resolve<GUI::HiddenControlsPopupView>(PopupType::HiddenControlsMenu);
                return std::make_unique<GUI::HiddenControlsPopup>(view, scene, Core::Controllers::EditorController::Instance(),
                                                                  c.Resolve<Core::Controllers::EditorControlsController>());
            });
            // Returned under the interface type, so PopupProvider depends on IPopupFactory and not
            // on the popups named above.
            return factory;
        })
        .AsSingle();
    container.Bind<GUI::PopupProvider>()
        .FromMethod<GUI::PopupProvider>([](engine::Container& c) {
            auto& layer = c.Resolve<GUI::GUIView>();
            // Resolved to exist before the popup base is created. The drawer's factory in turn
            // resolves the connection screen, the tool bar and the paginator view, so this one
            // line puts those four under the popups.
            c.Resolve<GUI::NavigationDrawerView>();
            // Last under the layer: popups open over the bars, menus and the drawer.
            layer.PopupsBase = GUI::GuiRect::Create(c.Resolve<engine::Scene>(), "PopupsBase", layer.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetHandle();
            return std::make_shared<GUI::PopupProvider>(c.Resolve<GUI::IPopupFactory>(), [&layer](GUI::IPopup& popup) {
                // The provider calls this with a popup to put it under the base. A popup without a
                // view, or a base already destroyed during closing, leaves the parent unchanged.
                if (auto* view = popup.View(); view && layer.PopupsBase.Get()) {
                    view->SetParent(layer.PopupsBase.Get(), false);
                }
            });
        })
        .AsSingle();
    container.Bind<GUI::PopupController>()
        .FromMethod<GUI::PopupController>([](engine::Container& c) { return std::make_shared<GUI::PopupController>(c.Resolve<GUI::PopupProvider>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::GuiController>()
        .FromMethod<GUI::GuiController>([](engine::Container& c) {
            // The undo service may be null, while the dropdown and drawer machines have to be
            // bound. PopupController is resolved as an argument and is thus built, and subscribed,
            // before this constructor runs.
            auto gui = std::make_shared<GUI::GuiController>(c.Resolve<GUI::PopupController>(), c.Resolve<Core::Controllers::AppModeStateController>(),
                GUI::GuiController::Buttons{&c.Resolve<GUI::GUIView>(), c.TryResolve<Core::Services::EditorUndoRedoStackService>(),
                    &c.Resolve<GUI::DropdownMenuStateController>(), &c.Resolve<GUI::NavigationDrawerStateController>()});
            // After the popup controller, which subscribed at its construction.
            gui->Initialize();
            return gui;
        })
        .AsSingle()
        .NonLazy();
}

// The plugin catalog's and the presets list's pull to refresh.
void BindListRefresh(engine::Container& container)
{
    container.Bind<GUI::PluginCatalogRefreshService>()
        .FromMethod<GUI::PluginCatalogRefreshService>([](engine::Container& c) {
            // Takes the bar height from the screen settings, so the spinner is placed relative to
            // the action bar. The layout refresh and the presets refresh build their spinners with
            // the same call, and each service gets parts of its own.
            const auto parts = GUI::PullRefreshSpinnerViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                c.Resolve<GUI::ScreenHelper>().Settings().actionBarHeight, &c.Resolve<GUI::BarIconLoader>());
            // Positional again: start the waiting display, stop it, request the data, redraw the
            // result. The first two look alike to the compiler, so their order needs care.
            GUI::PluginCatalogRefreshService::Services services{
                [] {
                    if (auto* network = Network::NetworkController::Instance()) {
                        network->StartNetworkPreloader();
                    }
                },
                [] {
                    if (auto* network = Network::NetworkController::Instance()) {
                        network->StopNetworkPreloader();
                    }
                },
                [](std::function<void()> done) {
                    if (auto* catalog = Network::NetworkPluginCatalogService::Instance()) {
                        // Marked stale first: a catalog at hand would otherwise answer at once, unasked.
                        catalog->Deprecate();
                        // The callback is moved into the request, and the catalogue calls for it
                        // when the data is there. Deprecate has to stay before this call; the
                        // other way round, the request could be answered from the stale data.
                        catalog->RequestPluginParameter(Network::NetworkDependencyType::PluginData, std::move(done));
                    }
                },
                [&c] { c.Resolve<GUI::DropdownMenuStateController>().ReloadCurrentState(); }};
            // The three offsets mean the same as in the layout refresh further down: rest at 0, at
            // most 120, count from 64. A pull to 50 on release is thus too short, one to 80
            // triggers, and one to 200 is shown at 120.
            return std::make_shared<GUI::PluginCatalogRefreshService>(c.Resolve<engine::Scene>(), c.Resolve<engine::Scheduler>(), parts,
                GUI::PullRefreshSpinner::Offsets{0, 120, 64}, std::move(services));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::PresetRefreshService>()
        .FromMethod<GUI::PresetRefreshService>([](engine::Container& c) {
            const auto parts = GUI::PullRefreshSpinnerViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                c.Resolve<GUI::ScreenHelper>().Settings().actionBarHeight, &c.Resolve<GUI::BarIconLoader>(), GUI::PullRefreshSpinner::Axis::Horizontal);
            // Optional, since a setup without the preset controller still gets the service. It
            // then holds an empty subscription and hears nothing about new presets.
            auto* presets = c.TryResolve<Core::Controllers::ControlPresetController>();
            GUI::PresetRefreshService::Services services{
                [presets](GUI::PresetRefreshService& service) {
                    using Callback = Core::Controllers::ControlPresetController::Callback;
                    // The service is passed in as an argument because these functions are written
                    // before it exists. FromMethod binds to its address, so the subscription
                    // returned here must end no later than the service does.
                    return presets ? presets->SubscribeTo_NetworkPresetsReceived(Callback::FromMethod(&service, &GUI::PresetRefreshService::OnPresetCatalogUpdated))
                                   : engine::Subscription{};
                },
                [] {
                    if (auto* network = Network::NetworkController::Instance()) {
                        network->RequestPresetCatalog();
                    }
                },
                [&screen = c.Resolve<GUI::ScreenHelper>()](const engine::RectTransform& list) { return screen.GetRectCenter(list).y; },
                [](GUI::PresetRefreshService& service) {
                    return GUI::Events::PresetPanelBeginDragEvent::SubscribeToken([&service](const GUI::Events::PresetPanelBeginDragEventData& data) {
                        // The event carries a handle and not a pointer, since the list may be
                        // destroyed between the drag and this call. A dead handle and an object
                        // without a ScrollRect are both passed over.
                        auto* object = data.Scroll.Get();
                        if (auto* scroll = object ? object->GetComponent<engine::ScrollRect>() : nullptr) {
                            service.OnPresetPanelBeginDrag(*scroll);
                        }
                    });
                }};
            return std::make_shared<GUI::PresetRefreshService>(c.Resolve<engine::Scene>(), c.Resolve<engine::Scheduler>(), parts,
                GUI::PullRefreshSpinner::Offsets{0, 120, 64}, std::move(services));
        })
        .AsSingle()
        .NonLazy();
}

// The icon picker's sheet and menu, attached to its tab machine.
void BindIconPicker(engine::Container& container)
{
    container.Bind<GUI::AppIconPickerMenuView>()
        .FromMethod<GUI::AppIconPickerMenuView>([](engine::Container& c) {
            const auto* settings = GUI::AppIconPickerMenuUiSettings::Instance();
            // A missing theme is reported with a clear exception at the point of building, as the
            // sheet has no measures without it. The controller's factory relies on this check.
            if (!settings) {
                throw std::logic_error("The icon picker needs its theme settings");
            }
            auto& screen = c.Resolve<GUI::ScreenHelper>();
            auto& view = GUI::AppIconPickerMenuViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                                                                  screen.Settings().actionBarHeight, screen.UICanvasSize().width, *settings);
            return std::shared_ptr<GUI::AppIconPickerMenuView>(&view, [](auto*) {});
        })
        .AsSingle();
    container.Bind<GUI::AppIconPickerMenuController>()
        .FromMethod<GUI::AppIconPickerMenuController>([](engine::Container& c) {
            const auto* settings = GUI::AppIconPickerMenuUiSettings::Instance();
            auto& screen = c.Resolve<GUI::ScreenHelper>();
            const auto bars = screen.Settings();
            // Has to come before the settings are dereferenced below. Building the view throws
            // when the theme settings are absent, so the code after this line may count on the
            // pointer being set.
            auto& view = c.Resolve<GUI::AppIconPickerMenuView>();
            auto& bar = c.Resolve<GUI::ActionBarController>();
            const auto* global = GUI::GlobalUiSettings::Instance();
            // Bar heights were copied above and stay fixed, whereas the canvas size is read per
            // call and follows a rotation. With a canvas 800 high and bars of 56 and 60, the
            // sheet's height comes to 800 - 56 - 60 = 684; after a rotation to 400 it is 284.
            GUI::AppIconPickerMenuController::Sources sources{
                c.Resolve<Core::Utils::IconsBundleProvider>(), &bar,
                [&c]() -> std::optional<std::string> {
                    const auto* states = c.TryResolve<GUI::ActionBarStateController>();
                    // No value means that no search is going on, and an empty string means that
                    // the search is open with nothing typed. The picker can keep these apart only
                    // because the state is tested before the text is read.
                    if (!states || states->CurrentType() != GUI::ActionBarStateType::Search) {
                        return std::nullopt;
                    }
                    return c.Resolve<GUI::ActionBarView>().GetSearchInputTextValue();
                },
                [](Core::Models::AttributeType type) { return Core::WidgetUtils::GetCurrentWidgetAttribute(Core::Models::PropertyType::Icon, type); },
                &Core::WidgetUtils::SetCurrentWidgetDirty,
                [&screen] { return screen.UICanvasSize().width; },
                [&screen, bars] { return screen.UICanvasSize().height - bars.actionBarHeight - bars.toolBarHeight; },
                &GUI::OrientationTools::Current,
                global ? global->GetDefaultWhiteColor() : engine::Color{1, 1, 1, 1}};
            // Set by name after the braces, as are the functions that follow; each captures
            // something of its own. The view is resolved when the picker starts listening, and the
            // picker's callback is moved on to it.
            sources.ListenToSearchText = [&c](std::function<void(const std::string&)> changed) {
                c.Resolve<GUI::ActionBarView>().SubscribeToSearchInputTextChange(std::move(changed));
            };
            // The desktop's clipboard picture goes with the widget's next save, in its archive.
            sources.CacheClipboardImage = [](const std::string& hash) {
                auto* storage = Network::LocalStorageService::Instance();
                auto* files = GUI::AssetDataFileManager::Instance();
                // The hash is the key into the storage's cache. No storage, no picture under that
                // hash or a picture without a texture leads to the early return, and nothing is
                // cached for the widget.
                const auto picture = storage ? storage->GetStorageItemFromCacheAsSprite(hash) : std::nullopt;
                if (!files || !picture || !picture->Texture) {
                    return;
                }
                files->CacheClipboardImageData(Core::WidgetUtils::GetCurrentWidget().get(), hash, *picture->Texture);
                // Gives the texture back to the storage that lent it. It has to follow the caching
                // call, which still reads the pixels; returned earlier, the texture could be
                // reused while it is being read.
                Network::LocalStorageService::ReturnStorageTexture(*picture);
            };
            // The clipboard images' strip, made in the sheet's clipboard panel when first shown.
            auto strip = std::make_shared<GUI::ClipboardIconPickerView*>(nullptr);
            sources.ShowClipboardImages = [&c, &view, strip](std::function<void(const std::string&)> picked) {
                auto* panel = view.ClipboardPanel.Get();
                if (panel == nullptr) {
                    return;
                }
                // Built once and used again on later openings. The null test is what keeps a
                // second opening from stacking another strip into the panel.
                if (*strip == nullptr) {
                    *strip = static_cast<GUI::ClipboardIconPickerView*>(&GUI::ClipboardIconPickerView::Build(c.Resolve<engine::Scene>(), *panel));
                }
                // The image list is read at each showing, so pictures copied since the last one
                // appear. Without the service the panel opens with an empty list.
                const auto* images = c.TryResolve<Clipboard::IClipboardImageHashService>();
                (*strip)->EnablePanel([picked = std::move(picked)](const GUI::ClipboardIconPickerView::Result& image) { picked(image.Hash); },
                                      images ? images->GetClipboardImageHashDistinct() : GUI::ClipboardIconPickerView::ImageHashes{});
                // At the top of the sheet, under the bar, where its list begins: at the foot it left
                // the sheet's upper part an empty field.
                auto& rect = (*strip)->Transform();
                // Setting both anchors and the pivot to 1 on the y axis ties the strip's top edge
                // to the panel's top edge, and the x values are written back unchanged. A strip
                // 100 high then reaches from the top to 100 below it. The position is reset
                // afterwards, so that it is counted from the new anchors.
                rect.SetAnchorMin({rect.AnchorMin().x, 1});
                rect.SetAnchorMax({rect.AnchorMax().x, 1});
                rect.SetPivot({rect.Pivot().x, 1});
                (*strip)->ResetToDefaultPosition();
            };
            sources.HideClipboardImages = [strip] {
                // Hiding before the strip was ever shown does nothing, as the slot is still null.
                if (*strip != nullptr) {
                    (*strip)->DisablePanel();
                }
            };
            sources.PickGalleryImage = [](std::function<void(const std::string&)> picked) { GUI::ImageFromGallerySelector(std::move(picked)).Request(); };
            // The attribute is looked up when the picture is assigned, so the file goes to the
            // widget that is current at that moment, not to the one for which the sheet was built.
            sources.AssignGalleryImage = [](const std::string& path, std::function<void()> assigned) {
                GUI::AssetDataFileHelper::LoadAndAssignFileFromDevice(
                    Core::WidgetUtils::GetCurrentWidgetAttribute(Core::Models::PropertyType::Icon, Core::Models::AttributeType::ImageSource), path,
                    std::move(assigned));
            };
            auto menu = std::make_shared<GUI::AppIconPickerMenuController>(view, *settings, std::move(sources));
            // Attach comes after the menu is complete, because the tab machine may call it from
            // then on. The machine gets the menu by reference and the container keeps it alive.
            // The two bar machines are optional here, the dialog and dropdown machines are not.
            c.Resolve<GUI::IconPickerStateController>().Attach(GUI::IconPickerStateController::Services{
                {*menu, c.TryResolve<GUI::ToolBarStateController>(), c.TryResolve<GUI::ActionBarStateController>()}, view.MenuRect,
                &c.Resolve<GUI::DialogMenuStateController>(), &c.Resolve<GUI::DropdownMenuStateController>()});
            return menu;
        })
        .AsSingle()
        .NonLazy();
}

// Whether the first finger (or the screen's origin without one) is over the GUI layer.
bool InputInGui(engine::Scene& scene, const engine::SceneObject& guiLayer)
{
    const auto& touches = scene.Touches();
    const auto hits = scene.Events().RaycastAll(touches.empty() ? engine::Vector2{} : touches.front().position);
    // Takes the frontmost hit and climbs through its parents until it meets the layer. A touch on
    // a button goes button, bar, layer and gives true. If something outside the layer is hit
    // first, the result is false even with a GUI view behind it, and no hit at all is false too.
    for (const engine::SceneObject* object = hits.empty() ? nullptr : hits.front().gameObject; object; object = object->Parent()) {
        if (object == &guiLayer) {
            return true;
        }
    }
    return false;
}

// The editor view's zoom bounds and the conditions for moving it. The layers are looked up on
// use: resolving them here would change the order they are drawn in.
void BindEditorViewZoom(engine::Container& container)
{
    using Services = Core::States::EditorViewZoom::Services;
    container.Bind<Services>()
        .FromMethod<Services>([](engine::Container& c) {
            // The two scales are copied from the settings while the conditions below are
            // functions. A later change of the settings therefore does not reach the zoom, but the
            // state of the GUI does.
            const auto& gui = c.Resolve<GuiInstallerSettings>();
            auto services = std::make_shared<Services>();
            services->minScale = gui.MinScaleForEditor;
            services->maxScale = gui.MaxScaleForEditor;
            services->inputInGui = [&c] { return InputInGui(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner()); };
            // Both conditions must hold: the grid is in its default state, so no control is being
            // dragged or resized there, and no popup is open. Without a GuiController the popup
            // test counts as passed, so the view can move before the GUI is complete.
            services->viewMayMove = [] {
                const auto* controller = GUI::GuiController::Instance();
                return Core::StateManager::GetGridStateType() == Core::States::GridStateType::Default &&
                       !(controller && controller->CurrentState() == GUI::GuControlModellerState::Popup);
            };
            return services;
        })
        .AsSingle();
}

// The action bar's widget menus, one for view mode and one for the editor, over the bars.
void BindWidgetMenus(engine::Container& container)
{
    container.Bind<GUI::WidgetViewDropdownMenuController>()
        .FromMethod<GUI::WidgetViewDropdownMenuController>([](engine::Container& c) {
            // The name distinguishes this panel from the editor's and the context menu's, which
            // are made by the same builder. Its parts are copied into the state maker below, while
            // the panel itself stays in the scene.
            auto& view = GUI::DropdownMenuPanelView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), "WidgetViewDropdownMenu");
            GUI::WidgetViewDropdownMenuController::Services services;
            // The privilege and widget functions are plain static helpers, so they are assigned
            // directly or wrapped without capturing anything. They read the present widget and
            // account when the menu asks, which keeps the entries right for the widget on show.
            services.CurrentWidget = [] { return Core::WidgetUtils::GetCurrentWidget(); };
            services.ActiveLayout = [] { return Core::Controllers::IPVAController::GetActiveLayout(); };
            services.CanEditWidget = [] {
                return Core::UserAccountUtils::CanEditWidget(Core::Controllers::IPVAController::GetActiveLayout(), Core::WidgetUtils::GetCurrentWidgetUid());
            };
            services.CanCreateWidget = &Core::UserAccountUtils::CanCreateWidget;
            services.CanShareWidget = &Core::UserAccountUtils::CanShareWidget;
            services.CanDeleteWidget = &Core::UserAccountUtils::CanDeleteWidget;
            services.CanUnsubscribeWidget = &Core::UserAccountUtils::CanUnsubscribeWidget;
            services.DisplayHiddenWidgets = &Core::Models::WidgetVisibility::DisplayHiddenWidgets;
            services.EnterEditor = [] {
                const auto layout = Core::Controllers::IPVAController::GetActiveLayout();
                auto* access = Core::Controllers::EditorAccessController::Instance();
                // The layout, the access controller and an active widget are all needed before the
                // editor is asked for. If one is lacking, the tap on the entry has no effect.
                if (layout && access && layout->GetActiveWidget()) {
                    access->TryEnterWidgetEditor(layout->GetActiveWidget(), {});
                }
            };
            const int waitSeconds = c.Resolve<NetworkInstallerSettings>().PvwTimeoutSeconds;
            // A timeout of 15 in the settings waits 15 seconds; 0 or a negative number falls back
            // to the controller's default instead of expiring at once. The wait is shared with the
            // function below, which keeps it alive as long as the menu can duplicate.
            auto duplicateWait = std::make_shared<Core::Controllers::WidgetDuplicateAnswerWait>(
                c.Resolve<engine::Scheduler>(), waitSeconds > 0 ? std::chrono::seconds(waitSeconds) : Core::Controllers::EditorAccessController::DefaultAnswerTimeout);
            services.DuplicateWidget = [duplicateWait] {
                const auto layout = Core::Controllers::IPVAController::GetActiveLayout();
                // The wait starts just when the request has gone out. Calling Sent after a refused
                // attempt would start waiting for an answer that cannot come.
                if (layout && layout->GetActiveWidget() && Core::Controllers::WidgetDuplicateController::TryDuplicateWidget(layout->GetActiveWidget())) {
                    duplicateWait->Sent();
                }
            };
            services.Icons = &c.Resolve<GUI::BarIconLoader>();
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto controller = std::make_shared<GUI::WidgetViewDropdownMenuController>(view, *GUI::WidgetViewDropdownMenuUiSettings::Instance(),
                                                                                      dropdowns, std::move(services));
            // Registered here and not in DropdownMenuStates because the state needs this panel and
            // this controller. The maker holds a plain pointer to the controller, which the
            // container keeps, and makes a new state object at each opening.
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetView, [parts = view.Parts(), &dropdowns, menu = controller.get()] {
                return std::make_unique<GUI::DropdownMenuWidgetViewState>(parts, dropdowns, *menu, &Core::WidgetUtils::TryDeleteActiveWidget);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::WidgetEditorDropdownMenuController>()
        .FromMethod<GUI::WidgetEditorDropdownMenuController>([](engine::Container& c) {
            auto& view = GUI::DropdownMenuPanelView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), "WidgetEditorDropdownMenu");
            GUI::WidgetEditorDropdownMenuController::Services services;
            // Asked when the menu is filled, so one controller serves both the widget editor and
            // the preset editor and can choose its entries by the answer.
            services.IsPresetEditor = [] { return Core::StateManager::GetPresetEditorState() == Core::States::PresetEditorStateType::Enable; };
            services.IsCurrentWidgetPinned = &Core::WidgetUtils::IsCurrentWidgetPinned;
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto controller = std::make_shared<GUI::WidgetEditorDropdownMenuController>(view, *GUI::WidgetEditorDropdownMenuUiSettings::Instance(),
                                                                                        std::move(services));
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetEditor, [parts = view.Parts(), &dropdowns, menu = controller.get()] {
                // Deleting and pinning are handed to the state as functions. Pinning toggles: the
                // new mode is the opposite of the widget's present one, read at the tap, so two
                // taps bring back the first state.
                GUI::DropdownMenuWidgetEditorState::Services services{&Core::WidgetUtils::TryDeleteActiveWidget,
                    [] { Core::WidgetUtils::SetActiveWidgetPinnedMode(!Core::WidgetUtils::IsCurrentWidgetPinned()); }};
                return std::make_unique<GUI::DropdownMenuWidgetEditorState>(parts, dropdowns, *menu, std::move(services));
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
}

std::vector<std::shared_ptr<Core::Models::ControlModel>> SelectedControls()
{
    std::vector<std::shared_ptr<Core::Models::ControlModel>> controls;
    if (const auto* input = Core::Services::ControlInputManager::Instance()) {
        // Facades that are null and models that are not ControlModel are left out, so the result
        // can be shorter than the selection. With three facades selected and one of them holding
        // another kind of model, the list has two entries, and the menu's count says two as well.
        for (const auto& facade : input->GetSelectedControlsFromInput()) {
            if (auto control = facade ? std::dynamic_pointer_cast<Core::Models::ControlModel>(facade->Model()) : nullptr) {
                controls.push_back(std::move(control));
            }
        }
    }
    return controls;
}

// The presets panel's preview of the preset, while the panel shows it.
std::shared_ptr<Core::Models::IEntityModel> PresetPreview(engine::Container& c, const std::shared_ptr<Core::Models::IControlModelPreset>& preset)
{
    auto* popups = c.TryResolve<GUI::PopupProvider>();
    // Searches the popups that the provider holds for the presets popup and asks the first one
    // found. Without a provider the loop runs over an empty list, and the result is null, as it is
    // when the presets popup was not made.
    for (auto* popup : popups ? popups->GetAll() : std::vector<GUI::IPopup*>{}) {
        if (const auto* presets = dynamic_cast<const GUI::ControlPresetsPopup*>(popup)) {
            return presets->PreviewOf(preset);
        }
    }
    return nullptr;
}

// The context menus of a control (in the editor and in view mode), of a preset and of a hidden
// control, over the bars and under the dialogs.
void BindContextMenus(engine::Container& container)
{
    // One panel and one controller serve four states, which register themselves in this factory.
    // They differ in how they fill the menu, so a change to the panel's parts shows in all four.
    container.Bind<GUI::WidgetContextDropdownMenuController>()
        .FromMethod<GUI::WidgetContextDropdownMenuController>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& layer = c.Resolve<GUI::GUIView>();
            auto& view = GUI::DropdownMenuPanelView::Build(scene, layer.Owner(), "WidgetContextDropdownMenu");
            // Right over the popups, under the dialogs: a preset's and a hidden control's menus open
            // from a popup, and were covered by it.
            c.Resolve<GUI::PopupProvider>();
            // The provider's factory creates the popup base, so it has been resolved just before
            // this test. A null handle leaves the menu where the builder put it.
            if (const auto* popups = layer.PopupsBase.Get()) {
                // Aims at the slot right after the popup base and allows for the menu leaving its
                // old place. With the base at 5 and the menu at 9, the target is 6. With the menu
                // at 3, its removal moves the base down to 4, so the target is 5.
                view.Owner().SetSiblingIndex(popups->SiblingIndex() + (view.Owner().SiblingIndex() < popups->SiblingIndex() ? 0 : 1));
            }
            auto& transfer = c.Resolve<Core::Services::ControlTransferService>();
            GUI::WidgetContextDropdownMenuController::Services services;
            services.SelectedCount = [] { return SelectedControls().size(); };
            services.HaveControlsToPaste = [&transfer] { return transfer.HaveControlsToPaste(); };
            services.IsPresetEditor = [] { return Core::StateManager::GetPresetEditorState() == Core::States::PresetEditorStateType::Enable; };
            // The distributor is resolved once, as the function is made, and captured by
            // reference. Its lookup runs when the menu opens and so sees the plugins present then.
            services.LinkedItems = [&distributor = c.Resolve<Network::ExistingPluginDistributor>()](const auto& control) {
                return distributor.GetExistingPluginModels(control);
            };
            // The menu opens at the first finger. Without a touch it falls back to the origin, the
            // same rule that InputInGui uses.
            services.TouchPoint = [&scene] { return scene.Touches().empty() ? engine::Vector2{} : scene.Touches().front().position; };
            services.CanEditWidget = [](const std::string& uid) {
                const auto* account = User::UserAccountData::Instance();
                // No account means no right, so the entries for editing and deleting stay off
                // until an account exists. Privileges are read per call and follow a change of
                // account.
                return account && account->Privileges.CanEditWidget(uid);
            };
            services.CanDeleteWidget = [](const std::string& uid) {
                const auto* account = User::UserAccountData::Instance();
                return account && account->Privileges.CanDeleteWidget(uid);
            };
            services.Icons = &c.Resolve<GUI::BarIconLoader>();
            const auto& bars = c.Resolve<GUI::ScreenHelper>().Settings();
            services.TopBar = bars.actionBarHeight;
            services.BottomBar = bars.toolBarHeight;
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto controller = std::make_shared<GUI::WidgetContextDropdownMenuController>(view, *GUI::WidgetContextDropdownMenuUiSettings::Instance(),
                                                                                         dropdowns, std::move(services));
            // The makers below share this plain pointer and a copy of the panel's parts. They may
            // do so because the container holds the controller and the scene holds the panel for
            // as long as dropdowns are opened.
            auto* menu = controller.get();
            const auto parts = view.Parts();
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetEditorControlContext, [&c, &dropdowns, &transfer, menu, parts] {
                // The collaborators are gathered at each opening, so the dialog machine and the
                // scheduler are resolved then and need not exist while this factory runs.
                // SelectedControls is passed as a function, letting the state read the selection
                // at the moment of an action.
                GUI::DropdownMenuWidgetEditorControlContextState::Collaborators collaborators{*menu, transfer,
                    [&transfer](const auto& controls) { transfer.CopyControls(controls); }, c.Resolve<GUI::DialogMenuStateController>(),
                    c.Resolve<engine::Scheduler>(), &SelectedControls, [&c] {
                        // Brings the editor back to its resting state in three machines: tool bar,
                        // action bar, then the editor itself. The bars go first, so they are
                        // already in their default state when the editor's followers hear of the
                        // last change.
                        c.Resolve<GUI::ToolBarStateController>().SetState(Core::States::ToolBarStateType::EditorDefault);
                        c.Resolve<GUI::ActionBarStateController>().SetState(GUI::ActionBarStateType::WidgetEditor);
                        c.Resolve<Core::Controllers::EditorStateController>().SetStateType(Core::States::EditorStateType::Default);
                    }};
                return std::make_unique<GUI::DropdownMenuWidgetEditorControlContextState>(parts, dropdowns, std::move(collaborators));
            });
            // Needs nothing beyond the menu, unlike the editor's state above. The menu goes in by
            // reference, so the pointer must not be null, which holds as it comes from the
            // controller just made.
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetViewControlContext, [&dropdowns, menu, parts] {
                return std::make_unique<GUI::DropdownMenuWidgetViewControlContextState>(parts, dropdowns, *menu);
            });
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetEditorHiddenControlContext, [&dropdowns, menu, parts] {
                return std::make_unique<GUI::DropdownMenuWidgetEditorHiddenControlContextState>(parts, dropdowns, *menu);
            });
            // The preset's menu fills and shows this same panel (it used to find no menu and open empty).
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetEditorPresetContext, [&c, &dropdowns, menu, parts] {
                // The preview is looked up through a function, because the presets popup may be
                // closed or made anew while this state is registered.
                return std::make_unique<GUI::DropdownMenuWidgetEditorPresetContextState>(
                    parts, dropdowns,
                    GUI::DropdownMenuWidgetEditorPresetContextState::Collaborators{menu, c.Resolve<Core::Controllers::EditorStateController>(),
                                                                                   c.Resolve<GUI::DialogMenuStateController>(),
                                                                                   [&c](const auto& preset) { return PresetPreview(c, preset); }});
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace

// Lists the bindings roughly from the back of the layer to the front. The groups depend on one
// another through Resolve, so a view can also be pulled up earlier than its place in this list;
// where the drawing order matters, the factories resolve their lower neighbours themselves.
void GuiInstaller::InstallBindings(engine::Container& container)
{
    BindEditorViewZoom(container);
    container.Bind<GUI::FontSizeManager>()
        .FromMethod<GUI::FontSizeManager>([](engine::Container& c) {
            auto manager = std::make_shared<GUI::FontSizeManager>(c.Resolve<engine::Scheduler>());
            // The theme's text sizes follow the same system font scale.
            GUI::ThemeRules::SetTextScaleSource([scale = manager->DeviceFontScale()] { return scale; });
            return manager;
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<GUI::DialogMenuStateController>()
        .FromMethod<GUI::DialogMenuStateController>(
            [](engine::Container& c) {
                // Bound with its interfaces too, so the container can also hand it out under
                // those. The connection state is registered right at the making, before another
                // part can ask the machine to open it.
                auto dialogs = std::make_shared<GUI::DialogMenuStateController>(c.Resolve<engine::Scheduler>());
                dialogs->AddState(GUI::DialogMenuStateType::InternetConnection, [] { return std::make_unique<GUI::DialogMenuInternetConnectionState>(); });
                return dialogs;
            })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<GUI::DropdownMenuStateController>()
        .FromMethod<GUI::DropdownMenuStateController>([](engine::Container& c) {
            // Gets its two general states here, and the menus add theirs later from their own
            // factories. Asking for WidgetView, for example, works once
            // WidgetViewDropdownMenuController has been built, which happens at start.
            auto dropdowns = std::make_shared<GUI::DropdownMenuStateController>();
            DropdownMenuStates::Add(*dropdowns, c);
            return dropdowns;
        })
        .AsSingle()
        .NonLazy();
    // Built at start, held in None: the plugin catalog opens as a dropdown.
    container.BindInterfacesAndSelfTo<GUI::FullScreenMenuStateController>().AsSingle().NonLazy();
    // One host for the scene, shared by the movable buttons below and by the layout paginator's
    // pull handle. It is built on the first request from either.
    container.Bind<engine::GestureHost>()
        .FromMethod<engine::GestureHost>([](engine::Container& c) { return std::make_shared<engine::GestureHost>(c.Resolve<engine::Scene>()); })
        .AsSingle();
    container.Bind<GUI::DynamicPositionButton::CustomFactory>()
        .FromMethod<GUI::DynamicPositionButton::CustomFactory>([](engine::Container& c) {
            return std::make_shared<GUI::DynamicPositionButton::CustomFactory>(c.Resolve<engine::Scene>(), c.Resolve<GUI::IGuiScreenHelper>(),
                c.Resolve<engine::GestureHost>(), GUI::DynamicPositionButton::DefaultView());
        })
        .AsSingle();
    container.Bind<GUI::ToastrController>()
        .FromMethod<GUI::ToastrController>([](engine::Container& c) {
            auto& bars = c.Resolve<GUI::ScreenHelper>().Settings();
            // Above the tool bar, and in view mode above the page dots too; the editor has none.
            const float toolBar = bars.toolBarHeight;
            // With a tool bar of 56 and page dots 20 high, toasts end 76 above the foot in view
            // mode and 56 in the other modes. The height is captured by value, so the function can
            // be copied into the subscription below and outlive this factory.
            const auto bottom = [toolBar](Core::States::AppModeType mode) {
                return toolBar + (mode == Core::States::AppModeType::View ? GUI::LayoutPaginatorView::Height() : 0.0f);
            };
            auto& modes = c.Resolve<Core::Controllers::AppModeStateController>();
            // The machine may have no state yet. View is assumed then, which gives the higher
            // position, and the subscription below corrects it at the first change of mode.
            const auto* mode = modes.CurrentState();
            auto& area = GUI::ToastrView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), *GUI::ToastrUiSettings::Instance(),
                bars.actionBarHeight, bottom(mode ? mode->GetAppModeType() : Core::States::AppModeType::View));
            const auto& app = c.Resolve<AppInstallerSettings>();
            auto toasts = std::make_shared<GUI::ToastrController>(
                area, c.Resolve<engine::Scheduler>(), c.Resolve<engine::TweenManager>(), [&app] { return app.InAppNotifications; });
            // The toasts keep the subscription, so the callback ends with them. It captures the
            // area by reference and must not run after the scene has destroyed it.
            toasts->KeepBottomRule(modes.OnStateChanged().Subscribe([&area, bottom](Core::States::AppModeType next) { area.SetBottom(bottom(next)); }));
            return toasts;
        })
        .AsSingle()
        .NonLazy();
    // Its bubble and the info dialog's blocker are taken on the first hint, so the bubble lies over
    // every view of the GUI layer.
    container.BindInterfacesAndSelfTo<GUI::HintManager>()
        .FromMethod<GUI::HintManager>([](engine::Container& c) {
            const auto& app = c.Resolve<AppInstallerSettings>();
            GUI::HintManager::Services services;
            services.makeBubble = [&c]() -> GUI::HintView* {
                // Makes the bubble on request and returns null in two cases: there are no toast
                // settings to name the prefab, or the prefab has no HintView. The manager has to
                // test the pointer.
                const auto* toasts = GUI::ToastrUiSettings::Instance();
                if (!toasts) {
                    return nullptr;
                }
                auto& bubble = c.Resolve<engine::Scene>().Instantiate(GUI::Views::ViewTemplateCatalogue::Get(toasts->GetHintPrefab()),
                                                                      &c.Resolve<GUI::GUIView>().Owner());
                auto* view = bubble.GetComponent<GUI::HintView>();
                if (view) {
                    // The view cannot get the tween manager from its template, so it is set after
                    // instantiation and before the view is handed out.
                    view->Tweens = &c.Resolve<engine::TweenManager>();
                }
                return view;
            };
            services.inAppNotifications = [&app] { return app.InAppNotifications; };
            // Resolves the info dialog when the blocker is asked for. Taking it here instead would
            // build that dialog at start and change its place in the drawing order.
            services.screenBlocker = [&c] { return c.Resolve<GUI::InfoDialogMenuController>().View()._screenBlocker; };
            return std::make_shared<GUI::HintManager>(std::move(services));
        })
        .AsSingle()
        .NonLazy();
    // The bars come first and the menus after them, which matches the menus lying over the bars.
    // BindContextMenus still has to reach past this order and resolve the popup provider, since
    // popups are bound further down.
    BindActionBar(container);
    BindToolBar(container);
    BindWidgetMenus(container);
    BindContextMenus(container);
    InfoSheetMenus::Bind(container);
    container.Bind<GUI::NetworkConnectionMenuView>()
        .FromMethod<GUI::NetworkConnectionMenuView>([](engine::Container& c) {
            // Built after the tool bar, so the full screen lies over it: the bar emptied for the
            // screen drew a blank band across its foot and hid the version line.
            c.Resolve<GUI::ToolBarView>();
            // The scene objects and managers are resolved into one bundle before the screen is
            // built, so a missing binding shows up here and not in a half-built screen. The
            // timeout, the version text and the relay settings come along as they are at this
            // moment.
            const GUI::NetworkConnectionMenuViewBuilder::Services services{c.Resolve<engine::Scene>(), c.Resolve<engine::Scheduler>(),
                c.Resolve<engine::TweenManager>(), c.Resolve<engine::PreferenceStore>(),
                c.Resolve<AppInstallerSettings>().PvwConnectionSearchTimeout, c.Resolve<engine::Application>().Version(),
                c.Resolve<AppInstallerSettings>().RelayServerAddress, c.Resolve<AppInstallerSettings>().RelayServerPort};
            auto& view = GUI::NetworkConnectionMenuViewBuilder::Build(c.Resolve<GUI::GUIView>().Owner(), services);
            // Unlike the other views, this one is destroyed with its binding. The deleter holds a
            // handle and not the view's pointer, because the scene may have destroyed the object
            // first; the handle then gives null and nothing is freed twice.
            return std::shared_ptr<GUI::NetworkConnectionMenuView>(&view, [object = engine::ObjectHandle(view.Owner())](auto*) {
                if (engine::SceneObject* alive = object.Get()) {
                    alive->GetScene().DestroyImmediate(*alive);
                }
            });
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<GUI::NetworkConnectionMenuController>()
        .FromMethod<GUI::NetworkConnectionMenuController>([](engine::Container& c) {
            return std::make_shared<GUI::NetworkConnectionMenuController>(c.Resolve<GUI::NetworkConnectionMenuView>());
        })
        .AsSingle()
        .NonLazy();
    // Over the connection screen, the bars and the page dots, under the popups: its blocker then
    // takes the taps meant for what lies beneath while it is open.
    container.Bind<GUI::NavigationDrawerView>()
        .FromMethod<GUI::NavigationDrawerView>([](engine::Container& c) {
            // Built first, so the drawer lies above them.
            c.Resolve<GUI::NetworkConnectionMenuView>();
            c.Resolve<GUI::ToolBarView>();
            c.Resolve<GUI::LayoutPaginatorView>();
            // The settings are passed as a pointer, without a test here, so the builder has to
            // cope with null. The paginator has placed itself at sibling index 0, which does not
            // disturb the drawer's place on top.
            auto& view = GUI::NavigationDrawerViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>(), GUI::NavigationDrawerUiSettings::Instance());
            return std::shared_ptr<GUI::NavigationDrawerView>(&view, [](auto*) {});
        })
        .AsSingle();
    container.Bind<GUI::NavigationDrawerController>()
        .FromMethod<GUI::NavigationDrawerController>([](engine::Container& c) {
            using Type = NetworkCore::NetworkConnectionType;
            using State = GUI::InteractableComponentStateType;
            const auto& app = c.Resolve<AppInstallerSettings>();
            GUI::NavigationDrawerController::Sources sources{
                [](Type type) {
                    const auto* connection = Network::NetworkConnectionController::Instance();
                    // Availability is tested before activity, so a type that cannot be used shows
                    // as Disabled even if it is the active one. Among the available types, the
                    // active one is Active and the rest are Enabled; without a connection
                    // controller they are all Enabled.
                    if (!Network::NetworkConnectionController::IsConnectionTypeAvailable(type)) {
                        return State::Disabled;
                    }
                    return connection && connection->ActiveConnectionType() == type ? State::Active : State::Enabled;
                },
                [] {
                    const auto* connection = Network::NetworkConnectionController::Instance();
                    // Falls back to Default while there is no connection controller, so the drawer
                    // has a type to show from its first opening.
                    return connection ? connection->ActiveConnectionType() : Type::Default;
                },
                [&app] { return app.InAppNotifications; }};
            return std::make_shared<GUI::NavigationDrawerController>(c.Resolve<engine::Scene>(), c.Resolve<GUI::NavigationDrawerView>(),
                GUI::NavigationDrawerUiSettings::Instance(), &c.Resolve<GUI::BarIconLoader>(), std::move(sources));
        })
        .AsSingle();
    container.Bind<GUI::PopupHintController>()
        .FromMethod<GUI::PopupHintController>([](engine::Container& c) {
            const auto* settings = GUI::PopupHintUiSettings::Instance();
            // Building the view inside the controller's factory ties its place in the layer to the
            // moment of starting this binding. The view is handed on by reference and has no
            // binding of its own, so other code reaches it through the controller.
            auto& view = GUI::PopupHintViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), settings);
            return std::make_shared<GUI::PopupHintController>(view, settings, c.Resolve<engine::Scheduler>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::LayoutRefreshService>()
        .FromMethod<GUI::LayoutRefreshService>([](engine::Container& c) {
            const auto parts = GUI::PullRefreshSpinnerViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                c.Resolve<GUI::ScreenHelper>().Settings().actionBarHeight, &c.Resolve<GUI::BarIconLoader>());
            // Resting out of sight; counts past 64 dp; at most 120 dp down.
            return std::make_shared<GUI::LayoutRefreshService>(c.Resolve<engine::Scene>(), c.Resolve<engine::Scheduler>(), parts,
                GUI::PullRefreshSpinner::Offsets{0, 120, 64}, &c.Resolve<GUI::DialogMenuStateController>());
        })
        .AsSingle()
        .NonLazy();
    // The popups come last of these three, matching the rule that they open over the bars and
    // sheets. The icon picker resolves the action bar's controller and view, which were bound
    // above.
    BindListRefresh(container);
    BindIconPicker(container);
    BindPopups(container);
    container.BindInterfacesAndSelfTo<GUI::UiStateManager>()
        .FromMethod<GUI::UiStateManager>([](engine::Container& c) {
            // Collects the state machines in one place so that the manager can move them together.
            // The entries are filled by position, and those taken with Resolve must be bound,
            // while the lambdas look up optional machines at the time of the call.
            return std::make_shared<GUI::UiStateManager>(GUI::UiStateManager::Machines{c.Resolve<Core::Controllers::AppModeStateController>(),
                c.Resolve<Core::Controllers::EditorStateController>(), c.Resolve<GUI::DialogMenuStateController>(),
                c.Resolve<GUI::DropdownMenuStateController>(), c.Resolve<GUI::ActionBarStateController>(),
                c.Resolve<GUI::NetworkConnectionMenuController>(),
                [] {
                    const auto* app = Core::Controllers::AppManager::Instance();
                    // An empty std::any stands for no application manager. The entity itself is
                    // wrapped as it is, so the receiver has to cast to exactly the type that
                    // AppEntity returns.
                    return app ? std::any(app->AppEntity()) : std::any();
                },
                [] {
                    const auto* pva = Core::Controllers::PVAController::Instance();
                    // Two kinds of nothing can arrive here. Without a controller the std::any is
                    // empty; with a controller but no widget it holds a null pointer and still
                    // counts as having a value, so the receiver has to test both.
                    return pva ? std::any(pva->GetCurrentWidget()) : std::any();
                },
                [&c] {
                    // Looked up with TryResolve on each call, so an installation without the
                    // preset editor passes over this step. The attribute panels and the plugin
                    // catalogue below are handled the same way.
                    if (auto* presets = c.TryResolve<Core::Controllers::PresetEditorStateSwitch>()) {
                        presets->SetState(Core::States::PresetEditorStateType::Disable);
                    }
                },
                &c.Resolve<GUI::GUIView>(), &c.Resolve<GUI::ToolBarStateController>(), &c.Resolve<GUI::IconPickerStateController>(),
                &c.Resolve<GUI::NavigationDrawerStateController>(),
                [&c] {
                    if (auto* catalog = c.TryResolve<GUI::PluginCatalogMenuStateController>()) {
                        catalog->ReloadCurrentState();
                    }
                },
                c.TryResolve<Core::Services::ControlInputManager>(),
                [&c] {
                    if (auto* panels = c.TryResolve<GUI::EditorAttributePanelStateController>()) {
                        panels->ResetStateToDefault();
                    }
                }});
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
