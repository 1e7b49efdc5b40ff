/*
 * Plays one pulse per Animate call and tidies up through Clear, whichever way the tweens end.
 */
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"

#include "engine/scene/Image.h"

namespace PVA::GUI {

void UiRippleVfxSwitchThumb::Animate()
{
    if (!_enabled) {
        return;
    }
    Clear();
    Grow(0.8f, TweenerPlayStyle::PingPong, DensityScale());
    // Shared by both tweens, so it can run more than once; Clear tolerates that because tweeners
    // and texture are forgotten once released.
    auto done = [this, life = Token()] {
        if (life.Alive()) {
            Clear();
        }
    };
    _fadeTweener->OnComplete(done).OnKill(done);
    _scaleTweener->OnComplete(done).OnKill(done);
}

void UiRippleVfxSwitchThumb::SetColor(engine::Color color)
{
    _color = color;
    // Removes a circle still painted in the old colour.
    Clear();
}

void UiRippleVfxSwitchThumb::Clear()
{
    StopTweens();
    ReturnTexture();
    if (engine::Image* image = RippleImage()) {
        image->SetAlpha(0);
    }
}

} // namespace PVA::GUI
