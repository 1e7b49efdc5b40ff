/*
 * Animates a graphic's alpha or a rect's anchored position or size, or jumps to the end value when
 * there is nothing to animate with. The starters share one helper and hand it a setter and a tween
 * maker, so the choice is made in one place. Callers keep the returned pointer for Stop, which
 * accepts null as well.
 */
#include "presentation/facades/FacadeTweens.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"

namespace PVA::GUI {

namespace {

// The tween, or the end value set at once when there is nothing to animate with.
template <class SetNow, class MakeTween>
std::shared_ptr<engine::Tween> TweenOrSet(engine::TweenManager* tweens, double seconds, SetNow setNow, MakeTween makeTween)
{
    // Exactly one of the two callables runs. Alpha with an end of 0.5 and 0 seconds leaves the
    // graphic at 0.5 before returning null.
    if (!tweens || seconds <= 0) {
        setNow();
        return nullptr;
    }
    return makeTween(*tweens);
}

} // namespace

std::shared_ptr<engine::Tween> FacadeTweens::Alpha(engine::TweenManager* tweens, engine::Graphic& graphic, float end, double seconds)
{
    // Capturing by reference holds because TweenOrSet calls a lambda before it returns and stores
    // neither.
    return TweenOrSet(
        tweens, seconds, [&] { graphic.SetAlpha(end); },
        [&](engine::TweenManager& manager) { return engine::TweenExtensions::Alpha(manager, graphic, end, seconds); });
}

std::shared_ptr<engine::Tween> FacadeTweens::AnchoredPosition(engine::TweenManager* tweens, engine::RectTransform& rect, engine::Vector2 end,
                                                              double seconds)
{
    return TweenOrSet(
        tweens, seconds, [&] { rect.SetAnchoredPosition(end); },
        [&](engine::TweenManager& manager) { return engine::TweenExtensions::AnchoredPosition(manager, rect, end, seconds); });
}

std::shared_ptr<engine::Tween> FacadeTweens::SizeDelta(engine::TweenManager* tweens, engine::RectTransform& rect, engine::Vector2 end,
                                                       double seconds)
{
    return TweenOrSet(
        tweens, seconds, [&] { rect.SetSizeDelta(end); },
        [&](engine::TweenManager& manager) { return engine::TweenExtensions::SizeDelta(manager, rect, end, seconds); });
}

void FacadeTweens::Stop(std::shared_ptr<engine::Tween>& tween)
{
    if (tween) {
        // Killed without completing, so the value does not jump to its end; clearing the caller's
        // pointer makes a second Stop do nothing.
        tween->Kill(false);
        tween.reset();
    }
}

} // namespace PVA::GUI
