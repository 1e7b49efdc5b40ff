#include "toolkit/gui/ripple/UiRippleVfxActionIcons.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void UiRippleVfxActionIcons::Animate()
{
    if (!_enabled) {
        return;
    }
    StopTweens();
    engine::Image& image = EnsureRipple(0.8f);
    GenerateTexture();
    PlaceAtCentre();
    image.Transform().SetLocalScale({1, 1, 1});
    image.SetAlpha(0.8f);
    const float scale = DensityScale();
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(image, _alphaFactor, _effectDuration, TweenerPlayStyle::Once);
    _scaleTweener = TweenHandlerStaticFactory::TweenScale2D(image.Transform(), {scale, scale}, _effectDuration,
                                                            TweenerPlayStyle::Once);
}

void UiRippleVfxActionIcons::OnPointerUp(engine::PointerEventData&)
{
    if (_enabled) {
        FadeOut([this] { ReturnTexture(); });
    }
}

} // namespace PVA::GUI
