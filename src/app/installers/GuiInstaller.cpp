#include "app/installers/GuiInstaller.h"

#include "app/AppManager.h"
#include "app/settings/AppInstallerSettings.h"
#include "app/view/PVAController.h"
#include "editor/states/EditorStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/app/AppModeStateController.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionMenuViewBuilder.h"
#include "shell/FontSizeManager.h"
#include "shell/GUIView.h"
#include "toolkit/theme/ThemeRules.h"
#include "engine/scene/gestures/GestureHost.h"
#include "presentation/ScreenHelper.h"
#include "toolkit/gui/drag/DynamicPositionButton.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"
#include "shell/ToastrController.h"
#include "shell/ToastrView.h"
#include "shell/UiStateManager.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"

namespace PVA::Installers {

void GuiInstaller::InstallBindings(engine::Container& container)
{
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
            [](engine::Container& c) { return std::make_shared<GUI::DialogMenuStateController>(c.Resolve<engine::Scheduler>()); })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<GUI::DropdownMenuStateController>().AsSingle().NonLazy();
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
            auto& area = GUI::ToastrView::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(), bars.actionBarHeight, bars.toolBarHeight);
            const auto& app = c.Resolve<AppInstallerSettings>();
            return std::make_shared<GUI::ToastrController>(
                area, c.Resolve<engine::Scheduler>(), c.Resolve<engine::TweenManager>(), [&app] { return app.InAppNotifications; });
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::NetworkConnectionMenuView>()
        .FromMethod<GUI::NetworkConnectionMenuView>([](engine::Container& c) {
            const GUI::NetworkConnectionMenuViewBuilder::Services services{c.Resolve<engine::Scene>(), c.Resolve<engine::Scheduler>(),
                c.Resolve<engine::TweenManager>(), c.Resolve<engine::PreferenceStore>(),
                c.Resolve<AppInstallerSettings>().PvwConnectionSearchTimeout, c.Resolve<engine::Application>().Version(),
                c.Resolve<AppInstallerSettings>().RelayServerAddress, c.Resolve<AppInstallerSettings>().RelayServerPort};
            auto& view = GUI::NetworkConnectionMenuViewBuilder::Build(c.Resolve<GUI::GUIView>().Owner(), services);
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
    container.BindInterfacesAndSelfTo<GUI::UiStateManager>()
        .FromMethod<GUI::UiStateManager>([](engine::Container& c) {
            return std::make_shared<GUI::UiStateManager>(GUI::UiStateManager::Machines{c.Resolve<Core::Controllers::AppModeStateController>(),
                c.Resolve<Core::Controllers::EditorStateController>(), c.Resolve<GUI::DialogMenuStateController>(),
                c.Resolve<GUI::DropdownMenuStateController>(), c.Resolve<GUI::ActionBarStateController>(),
                c.Resolve<GUI::NetworkConnectionMenuController>(),
                [] {
                    const auto* app = Core::Controllers::AppManager::Instance();
                    return app ? std::any(app->AppEntity()) : std::any();
                },
                [] {
                    const auto* pva = Core::Controllers::PVAController::Instance();
                    return pva ? std::any(pva->GetCurrentWidget()) : std::any();
                }});
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
