#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void UiRipplePressedVfx::OnPointerDown(engine::PointerEventData&)
{
    if (!_enabled) {
        return;
    }
    BeginPress();
    engine::Image& image = EnsureRipple(0.8f);
    GenerateTexture();
    ApplyMask();
    if (!PlaceAtTouch()) {
        return;
    }
    image.Transform().SetLocalScale({1, 1, 1});
    image.SetAlpha(0.8f);
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(image, _alphaFactor, _effectDuration, TweenerPlayStyle::Once);
    const float scale = DensityScale();
    _scaleTweener = TweenHandlerStaticFactory::TweenScale2D(image.Transform(), {scale, scale}, _effectDuration,
                                                            TweenerPlayStyle::Once);
}

void UiRipplePressedVfx::OnPointerUp(engine::PointerEventData&)
{
    if (_enabled) {
        FadeOut([this] { Clear(); });
    }
}

void UiRipplePressedVfx::Clear()
{
    StopTweens();
    ReturnTexture();
    if (engine::Image* image = RippleImage()) {
        image->SetAlpha(0);
    }
    RemoveClipper();
}

void UiRipplePressedVfx::OnDestroy()
{
    Kill();
}

void UiRipplePressedVfx::Kill()
{
    Clear();
    if (engine::Image* image = RippleImage()) {
        GetScene().Destroy(image->Owner());
    }
}

} // namespace PVA::GUI
