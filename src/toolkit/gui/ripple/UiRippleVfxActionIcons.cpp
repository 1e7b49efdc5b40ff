/*
 * Ends a press in two steps: release starts the fade, and the completed fade gives the texture
 * back.
 */
#include "toolkit/gui/ripple/UiRippleVfxActionIcons.h"


namespace PVA::GUI {

void UiRippleVfxActionIcons::Animate()
{
    if (!_enabled) {
        return;
    }
    StopTweens();
    Grow(0.8f, TweenerPlayStyle::Once, DensityScale());
}

void UiRippleVfxActionIcons::OnPointerUp(engine::PointerEventData&)
{
    if (_enabled) {
        FadeOut([this] { ReturnTexture(); });
    }
}

} // namespace PVA::GUI
