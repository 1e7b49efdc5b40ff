/*
 * Shows the editor's view with a looping slider and tracks the one start that owns it. The tween
 * doubles as the loading state, while id_ decides which End(id) counts.
 */
#include "foundation/preload/EditorPreloader.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/utils/GuidText.h"

namespace PVA::Core::Services {

EditorPreloader::EditorPreloader(PreloaderView& view, engine::TweenManager& tweens, engine::Scheduler& scheduler,
                                 int timeoutSeconds)
    : Preloader(&view, PreloaderType::Editor, MerrowinLab::Utils::TypeOf<EditorPreloader>(), scheduler, timeoutSeconds),
      tweens_(tweens)
{
    view.Owner().SetActive(false);
}

std::string EditorPreloader::Start()
{
    // A start while the slider plays gets an id that is stored nowhere: ending it does nothing,
    // and the first id still ends the view.
    if (IsLoading()) {
        return GuidText::New();
    }
    std::string id = Preloader::Start();
    id_ = id;
    PreloaderView& view = *View();
    view.Owner().SetActive(true);
    // The tween runs one way in SliderSeconds, so from 0 the slider reaches 1 after one second and
    // is back at 0 after two.
    auto tween = tweens_.To<float>(view.SliderValue(), 1.0f, [&view](const float& v) { view.SetSliderValue(v); }, SliderSeconds);
    tween->SetEase(engine::Ease::InCirc).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(view);
    currentTweener_ = std::move(tween);
    return id;
}

void EditorPreloader::End(const std::string& id)
{
    if (id_ != id) {
        return;
    }
    id_.reset();
    // The tween must be gone before AnnounceEnd, which releases the back key only when IsLoading()
    // is false.
    if (currentTweener_) {
        currentTweener_->Kill();
        currentTweener_.reset();
    }
    View()->Owner().SetActive(false);
    View()->SetSliderValue(0);
    AnnounceEnd();
}

// id_ is kept on purpose: a later End with that id still passes its check and announces the end.
void EditorPreloader::End()
{
    if (currentTweener_) {
        currentTweener_->Kill();
        currentTweener_.reset();
    }
    View()->Owner().SetActive(false);
}

bool EditorPreloader::IsLoading() const { return currentTweener_ && currentTweener_->IsPlaying(); }

} // namespace PVA::Core::Services
