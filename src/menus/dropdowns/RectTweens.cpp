/*
 * Sets a rectangle's position or size at once or by a tween, holding one remote control per
 * rectangle and kind of change.
 */
#include "menus/dropdowns/RectTweens.h"

#include "engine/scene/RectTransform.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void RectTweens::MoveTo(engine::RectTransform& rect, engine::Vector2 to, bool size, bool animated)
{
    // The key includes `size`, so a resize leaves a running move alone. The old tween goes before
    // the branch below, or it could overwrite a value set at once.
    if (auto running = tweens_.find({&rect, size}); running != tweens_.end()) {
        running->second->Kill(false);
        tweens_.erase(running);
    }
    if (!animated || !TweenHandlerStaticFactory::HasTweenManager()) {
        size ? rect.SetSizeDelta(to) : rect.SetAnchoredPosition(to);
        return;
    }
    tweens_[{&rect, size}] = size ? TweenHandlerStaticFactory::TweenSizeDelta2D(rect, to, Seconds, TweenerPlayStyle::Once)
                          : TweenHandlerStaticFactory::TweenMoveAnchored2D(rect, to, Seconds, TweenerPlayStyle::Once);
}

} // namespace PVA::GUI
