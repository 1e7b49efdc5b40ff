/*
 * Runs a ripple that ends by itself: completion of the scale tween, not a release, calls Finish.
 */
#include "toolkit/gui/ripple/UiRippleVfx.h"


namespace PVA::GUI {

void UiRippleVfx::OnPointerDown(engine::PointerEventData&)
{
    if (!_enabled) {
        return;
    }
    StopTweens();
    ClipToControl();
    // After a false return _scaleTweener is empty, as StopTweens moved it out.
    if (!Grow(0, TweenerPlayStyle::PingPong, _scaleFactor)) {
        return;
    }
    _scaleTweener->OnComplete([this, life = Token()] {
        if (life.Alive()) {
            Finish();
        }
    });
}

void UiRippleVfx::Finish()
{
    ReturnTexture();
    RemoveClipper();
}

} // namespace PVA::GUI
