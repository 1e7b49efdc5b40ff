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
            // The static factory forgets the manager with the container: a later app or scene never
            // tweens on a dead one.
            std::shared_ptr<engine::TweenManager> manager(new engine::TweenManager(c.Resolve<engine::Scheduler>()), [](engine::TweenManager* dying) {
                PVA::GUI::TweenHandlerStaticFactory::ForgetTweenManager(dying);
                delete dying;
            });
            PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(manager.get());
            return manager;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
