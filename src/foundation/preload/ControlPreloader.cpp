/*
 * Runs one spinner per started control, keyed by id. A start takes an idle copy or instantiates
 * the template, shows it under the control and files it in the active map; End hides it and queues
 * it for reuse. The base class supplies the id and both announcements.
 */
#include "foundation/preload/ControlPreloader.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/utils/GuidText.h"

namespace PVA::Core::Services {

ControlPreloader::ControlPreloader(PreloaderView& view, engine::SceneObject& guiView, engine::Scheduler& scheduler,
                                   int timeoutSeconds)
    : Preloader(&view, PreloaderType::Control, MerrowinLab::Utils::TypeOf<ControlPreloader>(), scheduler, timeoutSeconds),
      guiView_(guiView)
{
    // The template itself stays hidden, so a new copy has to be activated by Start.
    view.Owner().SetActive(false);
}

std::string ControlPreloader::Start() { return GuidText::New(); }

// An idle copy when one is left (a copy destroyed with its control is skipped), else a new one.
PreloaderView& ControlPreloader::TakeCopy(engine::SceneObject& parent)
{
    while (!pool_.empty()) {
        engine::Handle<PreloaderView> idle = pool_.front();
        pool_.pop_front();
        if (PreloaderView* copy = idle.Get()) {
            copy->Owner().SetParent(&parent, false);
            return *copy;
        }
    }
    return View()->GetScene().Instantiate(*View(), &parent, false);
}

std::string ControlPreloader::Start(engine::SceneObject& baseTransform)
{
    PreloaderView& copy = TakeCopy(baseTransform);
    copy.Owner().SetActive(true);
    copy.StartAnimation();
    // The base also arms a time-out, but IsLoading() is constantly false here, so that job drops
    // itself on its first update without ending anything.
    std::string id = Preloader::Start();
    activePreloaders_[id] = PreloaderData{id, engine::Handle<PreloaderView>(copy), nullptr};
    return id;
}

void ControlPreloader::End(const std::string& id)
{
    const auto active = activePreloaders_.find(id);
    if (active == activePreloaders_.end()) {
        return;
    }
    // When the copy was destroyed with its control nothing is queued, but the entry is still
    // erased and the end announced.
    if (PreloaderView* copy = active->second.View.Get()) {
        copy->EndAnimation();
        copy->Owner().SetActive(false);
        // An idle copy left under the control would be destroyed along with it.
        copy->Owner().SetParent(&guiView_, false);
        pool_.push_back(copy);
    }
    activePreloaders_.erase(active);
    AnnounceEnd();
}

} // namespace PVA::Core::Services
