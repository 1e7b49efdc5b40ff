/*
 * Binds the factories that give facades their views, a default view and the layout paginator. The
 * two facade factories are single, but the function inside them instantiates a new view per call.
 * They capture the scene and the view templates by reference, so both must live as long as facades
 * are made.
 */
#include "app/installers/FacadesInstaller.h"

#include "app/view/PVAController.h"
#include "engine/container/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/GestureHost.h"
#include "foundation/app/AppModeType.h"
#include "foundation/states/StateManager.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/facades/WidgetFacade.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/views/DefaultFacadeView.h"
#include "presentation/views/LayoutView.h"
#include "presentation/views/WidgetView.h"
#include "shell/events/ShowHintEvent.h"
#include "shell/viewmode/LayoutPaginator.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"

#include <memory>

namespace PVA::Installers {

namespace {

// The caller gets a plain pointer and no ownership. View has to match a component of the given
// template, since GetComponent looks for that type on the new instance.
template <class View>
GUI::IFacadeView* MakeView(engine::Scene& scene, const engine::ViewTemplate& view)
{
    return scene.Instantiate(view, nullptr).template GetComponent<View>();
}

} // namespace

void FacadesInstaller::InstallBindings(engine::Container& container)
{
    using namespace GUI;
    container.Bind<WidgetFacade::Factory>()
        .FromMethod<WidgetFacade::Factory>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& templates = c.Resolve<ControlViewTemplates>();
            return std::make_shared<WidgetFacade::Factory>(
                [&scene, &templates] { return MakeView<WidgetView>(scene, templates.Widget()); },
                [] { ShowHintEvent::Invoke(ShowHintEventData{PopupHintType::DisabledWidgetHint, nullptr}); },
                []() -> std::optional<bool> {
                    // Gives true in the editor, false in another mode and nothing while no mode is
                    // set, so that the facade can tell "not editing" from "not known yet".
                    const auto mode = Core::StateManager::AppModeStateType();
                    return mode ? std::optional<bool>(*mode == Core::States::AppModeType::Editor) : std::nullopt;
                });
        })
        .AsSingle();
    container.Bind<LayoutFacade::Factory>()
        .FromMethod<LayoutFacade::Factory>([](engine::Container& c) {
            auto& scene = c.Resolve<engine::Scene>();
            auto& templates = c.Resolve<ControlViewTemplates>();
            return std::make_shared<LayoutFacade::Factory>([&scene, &templates] { return MakeView<LayoutView>(scene, templates.Layout()); });
        })
        .AsSingle();
    // Transient, so two askers do not end up drawing into one shared view.
    container.Bind<IFacadeView>().To<DefaultFacadeView>().AsTransient();
    container.BindInterfacesAndSelfTo<LayoutPaginator>()
        .FromMethod<LayoutPaginator>([](engine::Container& c) {
            return std::make_shared<LayoutPaginator>(c.Resolve<LayoutPaginatorView>(), LayoutPaginator::PullHandle{
                &c.Resolve<IGuiScreenHelper>(), &c.Resolve<engine::GestureHost>(), [] {
                    // Looked up at the pull itself, because the controller need not exist when the
                    // paginator is built; without it the pull changes nothing.
                    if (auto* pva = Core::Controllers::PVAController::Instance()) {
                        pva->SelectSystemLayout();
                    }
                }});
        })
        .AsSingle();
}

} // namespace PVA::Installers
