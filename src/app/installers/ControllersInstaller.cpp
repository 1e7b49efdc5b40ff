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
#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/PropertyController.h"
#include "editor/controllers/LayoutController.h"
#include "editor/saving/WidgetSaver.h"
#include "editor/session/EditorSession.h"
#include "editor/systems/ExitEditorSystem.h"
#include "network/INetworkAttributeParser.h"
#include "network/NetworkController.h"
#include "editor/controllers/WidgetController.h"
#include "foundation/preload/IPreloader.h"
#include "app/view/ApplicationController.h"
#include "foundation/view/ILayoutRenderingService.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/ControlFacadeFactory.h"
#include "presentation/GridDraggHelperFactory.h"
#include "presentation/GridHelper.h"
#include "presentation/LayoutWidgetCacheService.h"
#include "presentation/PVAView.h"
#include "presentation/IControlFacadeFactory.h"
#include "presentation/WidgetFacade.h"
#include "app/views/ViewTemplateCatalogue.h"
#include "network/FromNetworkPropertyChanger.h"
#include "network/states/NetworkStateController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "shell/GUIView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarStateController.h"

namespace PVA::Installers {

namespace {

// The state machines, all built at start, in this order.
void InstallStates(engine::Container& container)
{
    using namespace Core::Controllers;
    using Core::ViewStateController;
    container.BindInterfacesAndSelfTo<AppStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GridStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<EditorStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppModeStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppOrientationStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::ToolBarStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ViewStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::NavigationDrawerStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::ActionBarStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::IconPickerStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GUI::EditorAttributePanelStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Network::NetworkStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PresetEditorStateController>().AsSingle().NonLazy();
}

} // namespace

void ControllersInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<Core::AndroidController>()
        .FromMethod<Core::AndroidController>([](engine::Container& c) {
            return std::make_shared<Core::AndroidController>(
                c.Resolve<Core::Services::ILogger>(), c.Resolve<AndroidSettingsInstallerSettings>());
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::PVAController, Core::Controllers::IWidgetCreator>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Controllers::WidgetController>().AsSingle().NonLazy();
    // Built at start: the model and the layout converter reach it through its static instances.
    container.Bind<Core::Controllers::GridController>()
        .FromMethod<Core::Controllers::GridController>(
            [](engine::Container& c) { return std::make_shared<Core::Controllers::GridController>(c.Resolve<GUI::GridHelper>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<Core::Controllers::PropertyController>()
        .FromMethod<Core::Controllers::PropertyController>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::PropertyController>(c.Resolve<Core::Models::Property::CustomFactory>(),
                c.Resolve<Core::Models::Attribute::CustomFactory>(), c.TryResolve<Network::ControlMacrotypeManager>());
        })
        .AsSingle();
    // Built at start: the edit session reaches it through its static instance.
    container.BindInterfacesAndSelfTo<Core::Controllers::EditorControlsController, Core::Controllers::ControlsController>()
        .FromMethod<Core::Controllers::EditorControlsController>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::EditorControlsController>(c.Resolve<Core::Controllers::GridController>(),
                c.Resolve<Core::Controllers::PropertyController>(), c.Resolve<Core::Models::ControlModel::Factory>(),
                c.TryResolve<Network::ControlMacrotypeDataDistributor>(), c.TryResolve<GUI::ControlFacadeFactory>());
        })
        .AsSingle()
        .NonLazy();
    // The editor's drag and resize: one tracker per grid state, the drop step and the pointer marks.
    container.BindFactory<GUI::IGridDraggHelper::Factory>().FromFactory<GUI::GridDraggHelperFactory>();
    container.Bind<Core::Services::ControlInputManager>().AsSingle();
    container.Bind<Core::Services::GridFacadeHelper>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Controllers::ControlEditorActionHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Core::Services::ControlSelectionMarshaller>().AsSingle().NonLazy();
    container.Bind<Core::Controllers::ApplicationController>().To<Core::Controllers::ApplicationController>().AsSingle().NonLazy();
    container.Bind<Core::Controllers::WidgetChooser>().AsSingle();
    container.BindInterfacesAndSelfTo<Core::Controllers::AttributeController, Network::INetworkAttributeParser>().AsSingle();
    container.BindInterfacesAndSelfTo<GUI::LayoutWidgetCacheService, GUI::ILayoutWidgetCacheService>().AsSingle();
    container.Bind<Core::Controllers::LayoutLoader>().AsSingle();
    // The view layers, in drawing order: PVAView, EditorView, then GUIView on top.
    container.Bind<GUI::PVAView>()
        .FromMethod<GUI::PVAView>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            return GUI::Views::ViewTemplateCatalogue::InstantiateOwned<GUI::PVAView>(
                scene, c.Resolve<ControllersInstallerSettings>().PVATemplate, &ViewLayerRoot::GetCanvasContext(scene));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GUI::GUIView>()
        .FromMethod<GUI::GUIView>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            return GUI::Views::ViewTemplateCatalogue::InstantiateOwned<GUI::GUIView>(
                scene, c.Resolve<ControllersInstallerSettings>().GUITemplate, &ViewLayerRoot::GetCanvasContext(scene));
        })
        .AsSingle()
        .NonLazy();
    // After the layers: its busy indicator's view goes into the same group, above them.
    container.Bind<Core::Controllers::EditorAccessController>().AsSingle().NonLazy();
    // The editor draws in the view layer, which View mode empties on leaving.
    container.Bind<Core::Controllers::EditorSession>()
        .FromMethod<Core::Controllers::EditorSession>([](engine::Container& c) {
            auto session = std::make_shared<Core::Controllers::EditorSession>(c.Resolve<Core::Services::EditorUndoRedoStackService>(),
                c.TryResolve<Core::Controllers::LayoutController>(), &c.Resolve<GUI::PVAView>().Owner(), &c.Resolve<Network::INetworkAttributeParser>());
            if (auto* network = c.TryResolve<Network::NetworkController>()) {
                network->SetEditorHooks(
                    [](bool granted, const std::string& widgetUid, const std::string& info, bool preset) {
                        if (auto* access = Core::Controllers::EditorAccessController::Instance()) {
                            access->OnEditorAccessResponse(granted, widgetUid, info,
                                preset ? Core::Controllers::EditAccessMode::Preset : Core::Controllers::EditAccessMode::Widget);
                        }
                    },
                    [session = session.get(), saver = c.TryResolve<Core::Controllers::WidgetSaver>()](const NetworkCore::EventInfo& info) {
                        if (saver) {
                            saver->OnSaveAnswered(info);
                        }
                        session->OnWidgetSaved(info);
                    });
            }
            return session;
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::ExitEditorSystem>().AsSingle().NonLazy();
    InstallStates(container);
    container.BindInterfacesAndSelfTo<Core::Services::EditorStateChangeObserver>().AsSingle().NonLazy();
}

} // namespace PVA::Installers
