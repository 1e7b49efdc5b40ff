#include "toolkit/gui/ripple/UiRippleVfx.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void UiRippleVfx::OnPointerDown(engine::PointerEventData&)
{
    if (!_enabled) {
        return;
    }
    StopTweens();
    engine::Image& image = EnsureRipple(0);
    GenerateTexture();
    ClipToControl();
    if (!PlaceAtTouch()) {
        return;
    }
    image.Transform().SetLocalScale({1, 1, 1});
    image.SetAlpha(0);
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(image, _alphaFactor, _effectDuration, TweenerPlayStyle::PingPong);
    _scaleTweener = TweenHandlerStaticFactory::TweenScale2D(image.Transform(), {_scaleFactor, _scaleFactor},
                                                            _effectDuration, TweenerPlayStyle::Once);
    _scaleTweener->OnComplete([this, life = Token()] {
        if (life->alive) {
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
