/*
 * Binds the onboarding view as a single, non-lazy object whose factory builds it under the GUI
 * view's owner and starts it at once. Resolving it is therefore what starts the slides, and the
 * container is handed a pointer that never deletes.
 */
#include "app/installers/OnboardingInstaller.h"

#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "shell/BarIconLoader.h"
#include "shell/GUIView.h"
#include "shell/onboarding/View.h"
#include "shell/onboarding/ViewBuilder.h"

namespace PVA::Installers {

void OnboardingInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<GUI::Onboarding::View>()
        .FromMethod<GUI::Onboarding::View>([](engine::Container& c) {
            auto& view = GUI::Onboarding::ViewBuilder::Build(c.Resolve<engine::Scene>(), c.Resolve<GUI::GUIView>().Owner(),
                                                             &c.Resolve<GUI::BarIconLoader>());
            // Begin runs inside the factory, so whoever resolves the view gets one already
            // started.
            view.Begin(c.Resolve<engine::PreferenceStore>(), c.Resolve<engine::Application>().Version());
            // The scene owns the view.
            return std::shared_ptr<GUI::Onboarding::View>(&view, [](auto*) {});
        })
        .AsSingle()
        .NonLazy();
}

} // namespace PVA::Installers
