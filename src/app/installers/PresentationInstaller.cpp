#include "app/installers/PresentationInstaller.h"

#include "app/installers/ViewLayerRoot.h"
#include "editor/controllers/LayoutController.h"
#include "editor/controllers/WidgetController.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/app/AppModeType.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/logging/ILogger.h"
#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/states/StateManager.h"
#include "model/layouts/LayoutFactory.h"
#include "runtime/services/ControlInputAttacher.h"
#include "presentation/AssetDataFileManager.h"
#include "presentation/ControlFacadeFactory.h"
#include "presentation/ControlViewPool.h"
#include "presentation/ControlViewStyle.h"
#include "presentation/ControlViewTemplates.h"
#include "presentation/GridHelper.h"
#include "presentation/IControlFacadeFactory.h"
#include "presentation/LayoutFacade.h"
#include "presentation/LayoutRenderingService.h"
#include "presentation/LayoutView.h"
#include "presentation/PVAView.h"
#include "presentation/PropertyFacadeFactory.h"
#include "presentation/ScreenGeometrySettings.h"
#include "presentation/ScreenHelper.h"
#include "presentation/WidgetFacade.h"
#include "presentation/WidgetView.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/ToolBarSettingsInstaller.h"

#include <memory>

namespace PVA::Installers {

namespace {

using State = GUI::InteractableComponentStateType;

// The control look from the theme's global accessor; what it has no value for keeps the default.
GUI::ControlViewStyle ThemeStyle()
{
    GUI::ControlViewStyle style;
    const auto* theme = GUI::GlobalUiSettings::Instance();
    if (!theme) {
        return style;
    }
    style.buttonBackground = theme->GetButtonColor(GUI::UiButtonType::Primary, State::Enabled);
    style.toggleBackground = theme->GetButtonColor(GUI::UiButtonType::Secondary, State::Enabled);
    // One caption colour for every kind: the theme's label colour reads on the panels, where most
    // captions are.
    style.captionColor = theme->GetStateColor(GUI::UiComponentType::Label, State::Enabled);
    style.captionFontSize = GUI::ThemeRules::Px(static_cast<float>(theme->GetButtonFontSize(GUI::UiButtonType::Primary)));
    style.thumbColor = theme->GetDefaultWhiteColor();
    style.switchForeground = theme->GetDefaultWhiteColor();
    return style;
}

GUI::ScreenGeometrySettings ThemeGeometry(engine::Container& c)
{
    GUI::ScreenGeometrySettings settings;
    settings.actionBarHeight = GUI::ThemeRules::Px(c.Resolve<GUI::ActionBarSettingsInstaller::BarSettings>().HeightPx);
    settings.toolBarHeight = GUI::ThemeRules::Px(c.Resolve<GUI::ToolBarSettingsInstaller::ViewSettings>().Bar.HeightPx);
    return settings;
}

template <class View>
GUI::IFacadeView* MakeView(engine::Scene& scene, const engine::ViewTemplate& view)
{
    return scene.Instantiate(view, nullptr).template GetComponent<View>();
}

} // namespace

void PresentationInstaller::InstallBindings(engine::Container& container)
{
    using namespace GUI;
    container.Bind<ScreenHelper>()
        .FromMethod<ScreenHelper>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            // Idle control views wait here, never drawn.
            engine::SceneObject& poolBase = scene.CreateObject("ControlFacadePool");
            poolBase.SetActive(false);
            return std::make_shared<ScreenHelper>(ViewLayerRoot::GetCanvasContext(scene), ThemeGeometry(c), &poolBase);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GridHelper>()
        .FromMethod<GridHelper>([](engine::Container& c) { return std::make_shared<GridHelper>(&c.Resolve<ScreenHelper>()); })
        .AsSingle();
    container.Bind<ControlViewTemplates>()
        .FromMethod<ControlViewTemplates>([](engine::Container&) { return std::make_shared<ControlViewTemplates>(ThemeStyle()); })
        .AsSingle();
    container.Bind<PropertyFacadeFactory>()
        .FromMethod<PropertyFacadeFactory>([](engine::Container& c) {
            AttributeFacadeFactory::Services services;
            services.logger = &c.Resolve<Core::Services::ILogger>();
            services.assets = c.TryResolve<AssetDataFileManager>();
            services.icons = [](const std::string& name) {
                auto* icons = Core::Utils::IconsBundleProvider::Instance();
                return icons ? icons->GetIconSprite(name) : nullptr;
            };
            services.viewMode = [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::View; };
            return std::make_shared<PropertyFacadeFactory>(std::move(services));
        })
        .AsSingle();
    container.Bind<ControlViewPool::CustomFactory>()
        .FromMethod<ControlViewPool::CustomFactory>([](engine::Container& c) {
            ControlFacade::Services services;
            services.gridHelper = &c.Resolve<GridHelper>();
            services.propertyFacadeFactory = &c.Resolve<PropertyFacadeFactory>();
            services.tweens = &c.Resolve<engine::TweenManager>();
            services.logger = &c.Resolve<Core::Services::ILogger>();
            return std::make_shared<ControlViewPool::CustomFactory>(c.Resolve<engine::Scene>(), c.Resolve<ControlViewTemplates>(), services);
        })
        .AsSingle();
    container.Bind<ControlViewPool>()
        .FromMethod<ControlViewPool>([](engine::Container& c) {
            return std::make_shared<ControlViewPool>(c.Resolve<ControlViewPool::CustomFactory>(),
                                                     *c.Resolve<ScreenHelper>().ControlFacadePoolBase());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ControlFacadeFactory, IControlFacadeFactory>()
        .FromMethod<ControlFacadeFactory>([](engine::Container& c) {
            auto factory = std::make_shared<ControlFacadeFactory>(c.Resolve<ControlViewPool>());
            // Every control drawn in view mode turns its touches into taps, long taps and holds.
            const GUI::Services::ControlInputAttacher input(c.Resolve<engine::Scheduler>(),
                {c.Resolve<InputInstallerSettings>().pressDelayTime,
                 [] { return Core::StateManager::AppModeStateType() == Core::States::AppModeType::View; }});
            factory->SetInputAttacher([input](ControlFacade& facade) { return input.Attach(facade); });
            return factory;
        })
        .AsSingle();
    container.Bind<WidgetFacade::Factory>()
        .FromMethod<WidgetFacade::Factory>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& templates = c.Resolve<ControlViewTemplates>();
            return std::make_shared<WidgetFacade::Factory>([&scene, &templates] { return MakeView<WidgetView>(scene, templates.Widget()); },
                                                           std::function<void()>{}, std::function<std::optional<bool>()>{});
        })
        .AsSingle();
    container.Bind<LayoutFacade::Factory>()
        .FromMethod<LayoutFacade::Factory>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& templates = c.Resolve<ControlViewTemplates>();
            return std::make_shared<LayoutFacade::Factory>([&scene, &templates] { return MakeView<LayoutView>(scene, templates.Layout()); });
        })
        .AsSingle();
    container.Bind<Core::Controllers::LayoutController>()
        .FromMethod<Core::Controllers::LayoutController>([](engine::Container& c) {
            return std::make_shared<Core::Controllers::LayoutController>(c.TryResolve<Core::Models::LayoutFactory>(), c.Resolve<LayoutFacade::Factory>(),
                                                                        c.Resolve<Core::Controllers::WidgetController>(),
                                                                        c.Resolve<ControlFacadeFactory>());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<LayoutRenderingService, ILayoutRenderingService>()
        .FromMethod<LayoutRenderingService>([](engine::Container& c) {
            auto* layer = &c.Resolve<PVAView>();
            LayoutRenderingService::Services services;
            services.layoutBuilder = &c.Resolve<Core::Controllers::LayoutController>();
            services.logger = &c.Resolve<Core::Services::ILogger>();
            services.layoutLayer = [layer] { return &layer->Owner(); };
            return std::make_shared<LayoutRenderingService>(std::move(services));
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
