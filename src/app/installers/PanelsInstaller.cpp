/*
 * Wires the attribute panels, the editor overlay, the plugin catalog and selector, and the simple
 * and info dialogs into the container. Binding only records factories; the objects come into being
 * when resolved, and the non-lazy ones pull in the lazy ones they need. Several factories also
 * register a state with the dropdown or dialog state controller, so resolving them has effects
 * beyond returning an object. Most links between objects are borrowed pointers or lambdas holding
 * the container by reference, so the container has to outlive whatever keeps them. Lookups placed
 * inside lambdas happen at call time, which lets objects refer to ones bound or built later.
 */
#include "app/installers/PanelsInstaller.h"

#include "app/widgets/WidgetUtils.h"
#include "editor/controllers/ControlPresetController.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidKeyboardUtils.h"
#include "menus/dialogs/DialogMenuStates.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "model/controls/ControlModel.h"
#include "panels/framework/AttributeEditorPanelProvider.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/overlay/EditedControlInSight.h"
#include "panels/overlay/EditorOverlayMenuController.h"
#include "panels/overlay/EditorOverlayMenuView.h"
#include "panels/plugins/DropdownMenuPluginCatalogState.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "shell/actionbar/ActionBarView.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "panels/plugins/PluginSelectorController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "plugins/AttributeDefaultValueTools.h"
#include "foundation/preload/IPreloader.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/ExistingPluginDistributor.h"
#include "plugins/GatewayParamContextMenuHelper.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkEditing.h"
#include "plugins/routes/PluginsGatewayService.h"
#include "presentation/facades/ControlFacade.h"
#include "model/values/AttributeValue.h"
#include "shell/toolbar/ToolBarController.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/openonpc/PcPluginHookStrategyFactory.h"
#include "presentation/facades/ControlFacade.h"
#include "runtime/clipboard/IClipboardImageHashService.h"
#include "runtime/clipboard/IClipboardTextService.h"
#include "shell/GUIView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#include <algorithm>

namespace PVA::Installers {
namespace {

// Yields 0 while no settings instance exists, so callers can lay out without a null check. The
// value is read afresh on each call and is not cached.
float ToolBarHeight() { return GUI::ToolBarUiSettings::Instance() ? GUI::ToolBarUiSettings::Instance()->GetToolBarViewHeight() : 0.0f; }
float ActionBarHeight() { return GUI::ActionBarUiSettings::Instance() ? GUI::ActionBarUiSettings::Instance()->GetActionBarHeight() : 0.0f; }

// Gathers what the attribute panels need into one struct. The plain pointers are resolved here, so
// calling this builds those services if they don't exist yet; the lambdas put their lookups off
// until a panel asks. It also hooks the link service as a side effect, which is why it belongs in
// the panel controller's single factory and not in code that runs repeatedly.
GUI::EditorPanelServices Services(engine::Container& c)
{
    GUI::EditorPanelServices services;
    services.Provider = &c.Resolve<GUI::AttributeEditorPanelProvider>();
    // Looked up per call, so filling the struct does not itself build the overlay view. The rect
    // is asked for anew each time and may be null, as the overlay factory's own check on it shows.
    services.PanelBase = [&c] { return c.Resolve<GUI::EditorOverlayMenuView>().ContentRect(); };
    services.ManualTextField = [&c] { return c.Resolve<GUI::EditorOverlayMenuView>().GetTextAttributeManualEditView(); };
    services.DefaultValues = &c.Resolve<Network::AttributeDefaultValueTools>();
    services.Dialogs = &c.Resolve<GUI::DialogMenuStateController>();
    services.Scheduler = &c.Resolve<engine::Scheduler>();
    services.ClipboardTexts = &c.Resolve<Clipboard::IClipboardTextService>();
    services.ClipboardImages = &c.Resolve<Clipboard::IClipboardImageHashService>();
    services.Catalog = &c.Resolve<Network::NetworkPluginCatalogService>();
    services.Links = &c.Resolve<Network::PluginLinkRequests>();
    services.HookStrategies = &c.Resolve<Network::PcPluginHookStrategyFactory>();
    services.Controls = &c.Resolve<Core::Controllers::EditorControlsController>();
    services.Presets = &c.Resolve<Core::Controllers::ControlPresetController>();
    services.Macrotypes = &c.Resolve<Network::ControlMacrotypeManager>();
    services.MenuHelper = &c.Resolve<Network::GatewayParamContextMenuHelper>();
    services.ExistingMenuItems = &c.Resolve<Network::ExistingPluginDistributor>();
    services.MenuGateways = &c.Resolve<Network::ContextMenuGatewayParamWrapperFactory>();
    services.WidgetIcon = [](std::shared_ptr<Core::Models::IWidget> widget, engine::CancellationToken token) {
        return Core::WidgetUtils::GetWidgetIcon(std::move(widget), std::move(token), nullptr);
    };
    // Turns the input selection into control models, keeping its order. Null facades and facades
    // whose model is not a ControlModel are dropped: a selection of three with one null and one of
    // another model type gives a list of one. The result can therefore be shorter than the
    // selection, or empty, and its indexes don't match the selection's.
    services.SelectedControls = [&c] {
        std::vector<std::shared_ptr<Core::Models::ControlModel>> controls;
        for (const auto& facade : c.Resolve<Core::Services::ControlInputManager>().GetSelectedControlsFromInput()) {
            if (auto control = facade ? std::dynamic_pointer_cast<Core::Models::ControlModel>(facade->Model()) : nullptr) {
                controls.push_back(std::move(control));
            }
        }
        return controls;
    };
    // An unknown attribute and a known one without a default both give nullopt, so the caller
    // can't tell them apart. A default that is present is passed on in its string form, even if
    // that string is empty.
    services.MacrotypeDefault = [&c](const Core::Models::IAttribute& attribute) -> std::optional<std::string> {
        const auto data = c.Resolve<Network::ControlMacrotypeManager>().GetPropertyData(attribute);
        if (!data || !data->defaultValue.HasValue()) {
            return std::nullopt;
        }
        return data->defaultValue.ToString();
    };
    // The bar is looked up on use: the panels are bound before it.
    services.ToolBar.SetCurrentAttributeDefaultValue = [](const std::string& value) {
        // With no tool bar instance the call does nothing and the value is not kept for later, so
        // a bar created afterwards won't receive it.
        if (auto* bar = GUI::ToolBarController::Instance()) {
            bar->SetCurrentAttributeDefaultValue(std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(value)));
        }
    };
    // This must be assigned before the link service is given it further down; moved after that
    // call, an empty function would be handed over instead.
    services.ToolBar.TryUpdateAttributeEditTabState = [] {
        if (auto* bar = GUI::ToolBarController::Instance()) {
            bar->TryUpdateAttributeEditTabState();
        }
    };
    services.ToolBar.UpdateAttributeEditTabData = [] {
        if (auto* bar = GUI::ToolBarController::Instance()) {
            bar->UpdateAttributeEditTabData();
        }
    };
    // A link made or removed anywhere, by the selector or for the desktop, refreshes the edited
    // attribute's tabs.
    services.Links->SetEditTabRefresh(services.ToolBar.TryUpdateAttributeEditTabState);
    return services;
}

// The plugin catalog menu opens in the dropdown layer; the selector links attributes through it.
void BindPluginLinks(engine::Container& container)
{
    // Not marked non-lazy, but the state controller bound next resolves it in its own factory, so
    // it is built along with that one.
    container.Bind<GUI::PluginCatalogMenuController>()
        .FromMethod<GUI::PluginCatalogMenuController>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& view = GUI::PluginCatalogMenuView::Build(scene, c.Resolve<GUI::GUIView>().Owner(), ActionBarHeight());
            auto menu = std::make_shared<GUI::PluginCatalogMenuController>(
                scene, view, &c.Resolve<GUI::ActionBarStateController>(),
                [&c] { return &c.Resolve<Core::Services::IPreloader>(Core::Services::PreloaderType::Pvw); },
                &c.Resolve<Network::ControlMacrotypeManager>());
            // Both callbacks resolve the action bar view only when called, so building the menu
            // doesn't depend on the bar having been built. The first reads the current search
            // text, the second passes the menu's handler on to the bar.
            menu->SetSearchInput({[&c] { return c.Resolve<GUI::ActionBarView>().GetSearchInputTextValue(); },
                                  [&c](std::function<void(const std::string&)> edited) {
                                      c.Resolve<GUI::ActionBarView>().SubscribeToSearchInputTextChange(std::move(edited));
                                  }});
            return menu;
        })
        .AsSingle();
    // Non-lazy because the factory is also what registers the catalog state; left lazy, the
    // dropdown layer would not know that state until something resolved this controller.
    container.Bind<GUI::PluginCatalogMenuStateController>()
        .FromMethod<GUI::PluginCatalogMenuStateController>([](engine::Container& c) {
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto catalog = std::make_shared<GUI::PluginCatalogMenuStateController>(&c.Resolve<GUI::ActionBarStateController>(),
                                                                                   c.Resolve<GUI::PluginCatalogMenuController>(), &dropdowns);
            // The registered function makes a new state object per call, all working on the one
            // controller. It holds a raw pointer, so the registration doesn't keep the controller
            // alive; the container's single instance does, and must last as long as the state can
            // be opened.
            dropdowns.AddState(GUI::DropdownMenuStateType::PluginCatalog,
                               [menu = catalog.get()] { return std::make_unique<GUI::DropdownMenuPluginCatalogState>(*menu); });
            return catalog;
        })
        .AsSingle()
        .NonLazy();
    // The struct is filled with borrowed pointers, so everything it names is resolved, and built
    // if need be, before the selector is constructed.
    container.Bind<GUI::PluginSelectorController>()
        .FromMethod<GUI::PluginSelectorController>([](engine::Container& c) {
            GUI::PluginSelectorController::Services services;
            services.Catalog = &c.Resolve<Network::NetworkPluginCatalogService>();
            services.Gateways = &c.Resolve<Network::GatewayParamItemWrapperFactory>();
            services.Links = &c.Resolve<Network::PluginLinkEditing>();
            services.Routes = &c.Resolve<Services::PluginsGatewayService>();
            services.Dropdowns = &c.Resolve<GUI::DropdownMenuStateController>();
            services.Dialogs = &c.Resolve<GUI::DialogMenuStateController>();
            services.Scheduler = &c.Resolve<engine::Scheduler>();
            services.Requests = &c.Resolve<Network::PluginCatalogRequests>();
            return std::make_shared<GUI::PluginSelectorController>(services);
        })
        .AsSingle()
        .NonLazy();
}

// Both dialogs follow one pattern: build the view, wrap it in a controller, then register a state
// factory under the dialog's type. They are non-lazy so that the states are registered without
// anyone asking for the controllers. The state factories borrow the controller and the dialog
// state controller, neither of which they keep alive.
void BindDialogs(engine::Container& container)
{
    container.Bind<GUI::SimpleDialogMenuController>()
        .FromMethod<GUI::SimpleDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::SimpleDialogMenuView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner());
            auto controller = std::make_shared<GUI::SimpleDialogMenuController>(view);
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            dialogs.AddState(GUI::DialogMenuStateType::Simple, [controller = controller.get(), &dialogs] {
                return std::make_unique<GUI::DialogMenuSimpleState>(*controller, dialogs);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::InfoDialogMenuController>()
        .FromMethod<GUI::InfoDialogMenuController>([](engine::Container& c) {
            auto& view = GUI::InfoDialogMenuView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner());
            auto controller = std::make_shared<GUI::InfoDialogMenuController>(view);
            auto& dialogs = c.Resolve<GUI::DialogMenuStateController>();
            dialogs.AddState(GUI::DialogMenuStateType::Info, [controller = controller.get(), &dialogs] {
                return std::make_unique<GUI::DialogMenuInfoState>(*controller, dialogs);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace

void PanelsInstaller::InstallBindings(engine::Container& container)
{
    // The tool bar height is read inside the lambda, so each query uses the current height and not
    // the one at install time.
    GUI::DynamicUiPanel::SetKeyboardHeightSource([] { return AndroidKeyboardUtils::GetHeightAdjusted(ToolBarHeight()); });
    // The current palette is the widget icon's colours, as the widget editor's bar last found them.
    GUI::PanelsUiSettings::SetCurrentPaletteColorsSource([] {
        // Hands out a copy of the colours, or an empty list when there are no action bar settings,
        // so callers have to cope with an empty palette.
        const auto* bar = GUI::ActionBarUiSettings::Instance();
        return bar ? bar->WidgetEditorAppIconColors : std::vector<engine::Color>{};
    });
    // The panel settings are dereferenced here, so their instance has to exist by the first
    // resolve. That comes early, since the non-lazy panel state controller asks for the provider.
    container.Bind<GUI::AttributeEditorPanelProvider>()
        .FromMethod<GUI::AttributeEditorPanelProvider>([](engine::Container& c) {
            return std::make_shared<GUI::AttributeEditorPanelProvider>(c.Resolve<engine::Scene>(), *GUI::PanelsUiSettings::Instance(),
                                                                       GUI::PanelTemplates::WithAllPanels());
        })
        .AsSingle();
    // Just over the bars, under the menus, dialogs and popups: it is built on first use, after
    // some of those, and would otherwise lie over them and take their taps.
    container.Bind<GUI::EditorOverlayMenuView>()
        .FromMethod<GUI::EditorOverlayMenuView>([](engine::Container& c) {
            auto& layer = c.Resolve<GUI::GUIView>().Owner();
            auto& view = GUI::EditorOverlayMenuView::Build(c.Resolve<engine::Scene>(), layer, ActionBarHeight(), ToolBarHeight());
            // Stays at -1 when neither bar is found, and the view then keeps the place it was
            // built in.
            int above = -1;
            for (const char* bar : {"ActionBar", "ToolBar"}) {
                // Sibling indexes only compare under the same parent, so a match that isn't a
                // direct child of the layer is ignored.
                if (const auto* found = layer.Find(bar); found && found->Parent() == &layer) {
                    above = std::max(above, found->SiblingIndex());
                }
            }
            if (above >= 0) {
                // Moving the view first frees its old slot, which shifts later siblings down by
                // one. With the bars at 1 and 2 and the view at 5, nothing below it shifts and it
                // goes to 3. With the view at 0, the bars drop to 0 and 1, so it goes to 2. Both
                // ways it ends directly after the higher bar.
                view.Owner().SetSiblingIndex(above + (view.Owner().SiblingIndex() <= above ? 0 : 1));
            }
            return std::shared_ptr<GUI::EditorOverlayMenuView>(&view, [](auto*) {});
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<GUI::EditorAttributePanelStateController>()
        .FromMethod<GUI::EditorAttributePanelStateController>(
            [](engine::Container& c) { return std::make_shared<GUI::EditorAttributePanelStateController>(Services(c)); })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::EditorOverlayMenuController>()
        .FromMethod<GUI::EditorOverlayMenuController>([](engine::Container& c) {
            // Resolving the view here is what builds it and places it among its siblings, if
            // nothing has asked for it before.
            auto controller = std::make_shared<GUI::EditorOverlayMenuController>(
                c.Resolve<GUI::EditorOverlayMenuView>(), c.Resolve<GUI::EditorAttributePanelStateController>(),
                &c.Resolve<GUI::AttributeEditorPanelProvider>());
            controller->Initialize();
            controller->FollowReloadsOf(c.Resolve<Core::Controllers::EditorStateController>());
            if (auto* content = c.Resolve<GUI::EditorOverlayMenuView>().ContentRect()) {
                // The component sits on the view's content, so a strong pointer in its callback
                // would let the scene keep the controller alive. With the weak one, a controller
                // that is gone simply reads as no edited control.
                std::weak_ptr<GUI::EditorOverlayMenuController> weak = controller;
                content->AddComponent<GUI::EditedControlInSight>([weak] {
                    const auto overlay = weak.lock();
                    return overlay ? overlay->EditedControl() : nullptr;
                });
            }
            return controller;
        })
        .AsSingle()
        .NonLazy();
    BindPluginLinks(container);
    BindDialogs(container);
}

} // namespace PVA::Installers
