#include "app/installers/InfoSheetMenus.h"

#include "app/AppManager.h"
#include "app/widgets/WidgetUtils.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/events/catalogue/ToastContextType.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/view/IPVAController.h"
#include "menus/dropdowns/AboutApplicationDropdownMenuView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/LayoutEntityInfoDropdownMenuController.h"
#include "menus/dropdowns/WidgetInfoEditorMenuController.h"
#include "menus/dropdowns/WidgetInfoEditorMenuView.h"
#include "menus/dropdowns/WidgetPropertiesDropdownMenuController.h"
#include "menus/dropdowns/WidgetPropertiesMenuItemOptionsPanelView.h"
#include "model/contracts/ILayout.h"
#include "model/version/AppEntityModel.h"
#include "network/NetworkConnectionController.h"
#include "network/PluginCatalogRequests.h"
#include "panels/clipboard/EmbeddedClipboardTextPicker.h"
#include "panels/plugins/WidgetPropertiesPluginSelector.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/grid/ScreenHelper.h"
#include "presentation/rendering/LayoutUtils.h"
#include "runtime/clipboard/IClipboardTextService.h"
#include "shell/GUIView.h"
#include "shell/INavigationDrawer.h"
#include "shell/dropdowns/DropdownMenuAboutApplicationState.h"
#include "shell/dropdowns/DropdownMenuLayoutEntityInfoState.h"
#include "shell/dropdowns/DropdownMenuWidgetInfoEditorState.h"
#include "shell/dropdowns/DropdownMenuWidgetPropertiesState.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetInfoEditorMenuUiSettings.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"

namespace PVA::Installers {

namespace {

GUI::WidgetPropertiesDropdownMenuController::Services WidgetPropertiesServices(engine::Container& c)
{
    using Core::Models::IAttribute;
    GUI::WidgetPropertiesDropdownMenuController::Services services;
    services.Lookups.Attribute = [](Core::Models::AttributeType type) {
        return Core::WidgetUtils::GetCurrentWidgetAttribute(Core::Models::PropertyType::General, type);
    };
    services.Lookups.HasExternalGateway = [](const IAttribute& attribute) {
        const auto* validator = Network::GatewayParamValidator::Instance();
        return validator && validator->DoesAttributeHaveExternalGateway(attribute);
    };
    services.Lookups.MacrotypeDefault = [](const IAttribute& attribute) -> std::optional<Core::Models::DynamicValue> {
        const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
        const auto data = macrotypes ? macrotypes->GetPropertyData(attribute) : std::nullopt;
        return data ? std::optional(data->defaultValue) : std::nullopt;
    };
    services.CurrentWidget = &Core::WidgetUtils::GetCurrentWidget;
    services.LayoutWidgets = &GUI::LayoutUtils::GetActiveLayoutWidgets;
    services.SortingOrderText = &Core::WidgetUtils::GetUiFriendlySortingOrder;
    services.Dialogs = c.TryResolve<GUI::DialogMenuStateController>();
    services.TopBar = c.Resolve<GUI::ScreenHelper>().Settings().actionBarHeight;
    return services;
}

} // namespace

void InfoSheetMenus::Bind(engine::Container& container)
{
    container.Bind<GUI::WidgetPropertiesDropdownMenuController>()
        .FromMethod<GUI::WidgetPropertiesDropdownMenuController>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& view = GUI::DropdownMenuPanelView::Build(scene, c.Resolve<GUI::GUIView>().Owner(), "WidgetPropertiesDropdownMenu");
            auto& options = GUI::WidgetPropertiesMenuItemOptionsPanelView::Build(scene, *view.Content());
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto services = WidgetPropertiesServices(c);
            services.PluginSelector = std::make_shared<GUI::WidgetPropertiesPluginSelector>(scene, *view.Content());
            auto controller = std::make_shared<GUI::WidgetPropertiesDropdownMenuController>(
                view, options, *GUI::WidgetPropertiesDropdownMenuUiSettings::Instance(), dropdowns, std::move(services));
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetProperties, [parts = view.Parts(), &dropdowns, menu = controller.get()] {
                return std::make_unique<GUI::DropdownMenuWidgetPropertiesState>(parts, dropdowns, *menu, engine::ObjectHandle{});
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::LayoutEntityInfoDropdownMenuController>()
        .FromMethod<GUI::LayoutEntityInfoDropdownMenuController>([](engine::Container& c) {
            auto& view = GUI::DropdownMenuPanelView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), "LayoutEntityInfoDropdownMenu");
            auto& application = c.Resolve<engine::Application>();
            GUI::LayoutEntityInfoDropdownMenuController::Services services;
            services.Values.ActiveLayoutUid = [] {
                const auto layout = Core::Controllers::IPVAController::GetActiveLayout();
                return layout ? layout->Uid() : std::string();
            };
            services.Values.SortingOrder = &GUI::LayoutUtils::GetWidgetUserFriendlySortingOrder;
            services.PvaVersion = application.Version();
            services.PvwVersion = []() -> std::optional<std::string> {
                const auto* app = Core::Controllers::AppManager::Instance();
                if (!Network::NetworkConnectionController::IsConnected() || !app || !app->AppEntity()) {
                    return std::nullopt;
                }
                return app->AppEntity()->PvwVersion().value_or("");
            };
            services.CopyToClipboard = [&application](const std::string& text) {
                application.SetClipboardText(text);
                Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(ToastContextType::CopyToClipboard));
            };
            services.VisitWebsite = [&application, site = c.Resolve<NetworkInstallerSettings>().ProductWebApiHost] { application.OpenUrl(site); };
            const auto& bars = c.Resolve<GUI::ScreenHelper>().Settings();
            services.TopBar = bars.actionBarHeight;
            services.Catalog = &c.Resolve<Network::NetworkPluginCatalogService>();
            services.Requests = &c.Resolve<Network::PluginCatalogRequests>();
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto controller = std::make_shared<GUI::LayoutEntityInfoDropdownMenuController>(
                view, *GUI::LayoutEntityInfoDropdownMenuUiSettings::Instance(), dropdowns, std::move(services));
            dropdowns.AddState(GUI::DropdownMenuStateType::LayoutEntityInfo, [&c, parts = view.Parts(), &dropdowns, sheet = controller.get()] {
                return std::make_unique<GUI::DropdownMenuLayoutEntityInfoState>(
                    parts, dropdowns, *sheet, GUI::DropdownSheetBars{c.TryResolve<GUI::INavigationDrawer>(), c.TryResolve<GUI::ActionBarStateController>()});
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::AboutApplicationDropdownMenuView>()
        .FromMethod<GUI::AboutApplicationDropdownMenuView>([](engine::Container& c) {
            auto& application = c.Resolve<engine::Application>();
            GUI::AboutApplicationDropdownMenuView::Content content{application.Version(), c.Resolve<NetworkInstallerSettings>().ProductWebApiHost,
                                                                   [&application](const std::string& url) { application.OpenUrl(url); },
                                                                   c.Resolve<GUI::ScreenHelper>().Settings().actionBarHeight};
            auto& view = GUI::AboutApplicationDropdownMenuView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), std::move(content));
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            dropdowns.AddState(GUI::DropdownMenuStateType::AboutApplication, [parts = view.Parts(), &dropdowns, sheet = &view] {
                return std::make_unique<GUI::DropdownMenuAboutApplicationState>(parts, dropdowns, sheet);
            });
            // The scene owns the view.
            return std::shared_ptr<GUI::AboutApplicationDropdownMenuView>(&view, [](auto*) {});
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::WidgetInfoEditorMenuController>()
        .FromMethod<GUI::WidgetInfoEditorMenuController>([](engine::Container& c) {
            const auto& settings = *GUI::WidgetInfoEditorMenuUiSettings::Instance();
            auto& scene = c.Resolve<engine::Scene>();
            const auto& bars = c.Resolve<GUI::ScreenHelper>().Settings();
            auto& view = GUI::WidgetInfoEditorMenuView::Build(scene, c.Resolve<GUI::GUIView>().Owner(), settings, bars.actionBarHeight);
            view.SetClipboardTextPicker(std::make_unique<GUI::EmbeddedClipboardTextPicker>(scene, view.ClipboardTextRoom()));
            auto& dropdowns = c.Resolve<GUI::DropdownMenuStateController>();
            auto controller = std::make_shared<GUI::WidgetInfoEditorMenuController>(view, settings, c.Resolve<Clipboard::IClipboardTextService>(), dropdowns,
                                                                                    bars.actionBarHeight, bars.toolBarHeight);
            dropdowns.AddState(GUI::DropdownMenuStateType::WidgetInfoEditor, [parts = view.Parts(), &dropdowns, editor = controller.get()] {
                return std::make_unique<GUI::DropdownMenuWidgetInfoEditorState>(parts, dropdowns, *editor);
            });
            return controller;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
