#include "foundation/preload/SingleViewPreloader.h"

#include "engine/scene/SceneObject.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/utils/GuidText.h"

namespace PVA::Core::Services {

SingleViewPreloader::SingleViewPreloader(PreloaderView& view, PreloaderType type,
                                         const MerrowinLab::Utils::TypeIdentity& classType, engine::Scheduler& scheduler,
                                         int timeoutSeconds)
    : Preloader(&view, type, classType, scheduler, timeoutSeconds)
{
    view.Owner().SetActive(false);
}

std::string SingleViewPreloader::StartShowing(const std::function<void(PreloaderView&)>& place)
{
    if (IsLoading()) {
        return GuidText::New();
    }
    std::string id = Preloader::Start();
    id_ = id;
    place(*View());
    View()->Owner().SetActive(true);
    View()->StartAnimation();
    return id;
}

std::string SingleViewPreloader::Start()
{
    return StartShowing([](PreloaderView&) {});
}

void SingleViewPreloader::End(const std::string& id)
{
    if (id_ != id) {
        return;
    }
    id_.reset();
    View()->EndAnimation();
    View()->Owner().SetActive(false);
    AnnounceEnd();
}

bool SingleViewPreloader::IsLoading() const { return View()->IsLoading(); }

} // namespace PVA::Core::Services
