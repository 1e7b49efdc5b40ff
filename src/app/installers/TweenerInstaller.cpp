#include "app/installers/TweenerInstaller.h"

#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/tween/TweenManager.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::Installers {

void TweenerInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<engine::TweenManager>()
        .FromMethod<engine::TweenManager>([](engine::Container& c) {
            auto manager = std::make_shared<engine::TweenManager>(c.Resolve<engine::Scheduler>());
            PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(manager.get());
            return manager;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
