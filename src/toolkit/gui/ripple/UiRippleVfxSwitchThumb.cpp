#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void UiRippleVfxSwitchThumb::Animate()
{
    if (!_enabled) {
        return;
    }
    Clear();
    engine::Image& image = EnsureRipple(0.8f);
    GenerateTexture();
    PlaceAtCentre();
    image.Transform().SetLocalScale({1, 1, 1});
    image.SetAlpha(0.8f);
    const float scale = DensityScale();
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(image, _alphaFactor, _effectDuration, TweenerPlayStyle::PingPong);
    _scaleTweener = TweenHandlerStaticFactory::TweenScale2D(image.Transform(), {scale, scale}, _effectDuration,
                                                            TweenerPlayStyle::Once);
    auto done = [this, life = Token()] {
        if (life->alive) {
            Clear();
        }
    };
    _fadeTweener->OnComplete(done).OnKill(done);
    _scaleTweener->OnComplete(done).OnKill(done);
}

void UiRippleVfxSwitchThumb::SetColor(engine::Color color)
{
    _color = color;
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
