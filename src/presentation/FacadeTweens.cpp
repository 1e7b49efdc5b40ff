/*
 * Changes a graphic's alpha or a rectangle's position or size, either at once or through a tween.
 * The caller keeps the returned pointer and hands it to Stop to end the animation early; null
 * means the end value is already in place and there is nothing to stop.
 */
#include "presentation/FacadeTweens.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"

namespace PVA::GUI {

std::shared_ptr<engine::Tween> FacadeTweens::Alpha(engine::TweenManager* tweens, engine::Graphic& graphic, float end, double seconds)
{
    // Without a manager, or with a duration of zero or less, the end value is applied before
    // returning, so callers need no separate path for unanimated changes.
    if (!tweens || seconds <= 0) {
        graphic.SetAlpha(end);
        return nullptr;
    }
    return engine::TweenExtensions::Alpha(*tweens, graphic, end, seconds);
}

std::shared_ptr<engine::Tween> FacadeTweens::AnchoredPosition(engine::TweenManager* tweens, engine::RectTransform& rect, engine::Vector2 end,
                                                              double seconds)
{
    if (!tweens || seconds <= 0) {
        rect.SetAnchoredPosition(end);
        return nullptr;
    }
    return engine::TweenExtensions::AnchoredPosition(*tweens, rect, end, seconds);
}

std::shared_ptr<engine::Tween> FacadeTweens::SizeDelta(engine::TweenManager* tweens, engine::RectTransform& rect, engine::Vector2 end,
                                                       double seconds)
{
    if (!tweens || seconds <= 0) {
        rect.SetSizeDelta(end);
        return nullptr;
    }
    return engine::TweenExtensions::SizeDelta(*tweens, rect, end, seconds);
}

void FacadeTweens::Stop(std::shared_ptr<engine::Tween>& tween)
{
    // Null is accepted, and the reset clears the caller's own pointer, so stopping twice kills the
    // tween once.
    if (tween) {
        tween->Kill(false);
        tween.reset();
    }
}

} // namespace PVA::GUI
