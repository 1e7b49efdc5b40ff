/*
 * Maps the factory types that callers ask for to the classes that do the making. Widget and
 * control models and the three application states are asked for by a general Factory type and
 * served by a custom one. The property and attribute factories are bound under their own
 * CustomFactory type and have to be resolved by that name. The two bindings marked NonLazy exist
 * from the start.
 */
#include "app/installers/FactoriesInstaller.h"

#include "editor/commands/EditorCommandFactory.h"
#include "editor/states/AppModeStateCustomFactory.h"
#include "engine/container/Container.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/ApplicationState.h"
#include "foundation/logging/ILogger.h"
#include "model/attributes/AttributeFactory.h"
#include "model/contracts/IControlsCloneController.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/layouts/LayoutFactory.h"
#include "model/properties/PropertyFactory.h"
#include "model/widgets/WidgetModelCustomFactory.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::Installers {

void FactoriesInstaller::InstallBindings(engine::Container& container)
{
    using namespace Core::Models;
    container.Bind<WidgetModel::Factory>().To<WidgetModel::CustomFactory>().AsSingle();
    container.Bind<ControlModel::Factory>().To<ControlModel::CustomFactory>().AsSingle();
    container.Bind<Property::CustomFactory>().To<Property::CustomFactory>().AsSingle();
    // Made by a function because it is handed the logger, so the logger must be bound before the
    // attribute factory is first resolved.
    container.Bind<Attribute::CustomFactory>()
        .FromMethod<Attribute::CustomFactory>([](engine::Container& c) {
            return std::make_shared<Attribute::CustomFactory>(c.Resolve<Core::Services::ILogger>());
        })
        .AsSingle();

    using namespace Core::States;
    container.BindFactory<ApplicationState::Factory>().FromFactory<ApplicationState::CustomFactory>();
    container.BindFactory<AppOrientationState::Factory>().FromFactory<AppOrientationState::CustomFactory>();
    container.BindFactory<AppModeState::Factory>().FromFactory<AppModeState::CustomFactory>();
    container.Bind<LayoutFactory>().To<LayoutFactory>().AsSingle();
    // Published at start: the model makes the editor's commands through it.
    container.Bind<Core::Commands::EditorCommandFactory>().AsSingle().NonLazy();
    // Built at start as well, so the animation factory exists before a transition asks for it.
    container.Bind<GUI::TransitionAnimationFactory>().AsSingle().NonLazy();
}

} // namespace PVA::Installers
