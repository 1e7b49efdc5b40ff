/*
 * Drives the child image, circle texture, clipper and tweens behind a press ripple, while derived
 * classes decide when each step runs. Grow is the main path: it finds or makes the image, paints a
 * new circle on it, places it, then starts a fade and a scale tween. FadeOut swaps the running
 * fade for one to zero and hands control back through a callback. The image is kept from press to
 * press, whereas the texture is replaced on each one and leaves through ReturnTexture. Delayed
 * callbacks check a life token before they touch the component.
 */
#include "toolkit/gui/ripple/UiRipple.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/Mask.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <algorithm>

namespace PVA::GUI {

using MerrowinLab::Utils::TextureStaticFactory;

UiRipple::UiRipple(bool centred, float scaleFactor, float alphaFactor)
    : _scaleFactor(scaleFactor), _alphaFactor(alphaFactor), _centred(centred)
{
}

// Copies the settings and the image handle only. Tweens, clipper and texture stay with the source:
// a copy holding the same texture would give it back a second time.
UiRipple::UiRipple(const UiRipple& other)
    : engine::Component(other), _color(other._color), _enabled(other._enabled), _customSize(other._customSize),
      _rippleObjectSize(other._rippleObjectSize), _effectDuration(other._effectDuration),
      _scaleFactor(other._scaleFactor), _alphaFactor(other._alphaFactor), _maxTexSize(other._maxTexSize),
      _centred(other._centred), _rippleSprite(other._rippleSprite)
{
}

void UiRipple::RemapReferences(const engine::CloneMap& map)
{
    // The copied handle still names the source's ripple image, so it has to be mapped to the
    // clone's.
    _rippleSprite = map.MapComponent(_rippleSprite.Get());
}

void UiRipple::OnDestroy()
{
    StopTweens();
    ReturnTexture();
}

// A positive _rippleObjectSize wins. Otherwise a 400 by 120 control gives 400 when centred and 400
// / 4 = 100 for a touch ripple.
int UiRipple::ObjectSize() const
{
    if (_rippleObjectSize > 0) {
        return _rippleObjectSize;
    }
    const engine::Vector2 size = Transform().GetRect().Size();
    const int longer = static_cast<int>(std::max(size.x, size.y));
    return _centred ? longer : longer / 4;
}

// The cap applies differently to a requested size: with _maxTexSize 200, a _customSize of 300
// stays 300 when centred but becomes 200 for a touch ripple. Automatic sizes are capped in both
// cases, so a touch ripple of object size 100 asks for 400 and gets 200.
int UiRipple::TextureSize() const
{
    if (_centred) {
        return _customSize > 0 ? _customSize : std::min(ObjectSize(), _maxTexSize);
    }
    return std::min(_maxTexSize, _customSize >= 1 ? _customSize : ObjectSize() * 4);
}

engine::Image& UiRipple::EnsureRipple(float alpha)
{
    if (engine::Image* image = _rippleSprite.Get()) {
        return *image;
    }
    auto& object = GetScene().CreateObject("ripple", &Owner());
    auto& image = object.AddComponent<engine::Image>();
    // The ripple lies over the control and would otherwise take the touches meant for it.
    image.SetRaycastTarget(false);
    const auto size = static_cast<float>(ObjectSize());
    object.Transform().SetSizeDelta({size, size});
    image.SetAlpha(alpha); // the texture carries the colour

    _rippleSprite = image;
    return image;
}

void UiRipple::GenerateTexture()
{
    // Must come before the new texture is stored, or the handle to the earlier one would be lost
    // without its return to the pool.
    ReturnTexture();
    const int width = TextureSize();
    _generatedTexture = TextureStaticFactory::CreateCircleTexture(_color, width, width, width / 2, width / 2, width / 2);
    if (engine::Image* image = _rippleSprite.Get()) {
        image->SetSprite(engine::Sprite::Create(_generatedTexture));
    }
}

// Can be called repeatedly: the pointer is reset after the return, so a second call gives nothing
// back. The sprite is cleared too, so the image does not go on showing a texture that is back in
// the pool.
void UiRipple::ReturnTexture()
{
    if (_generatedTexture) {
        TextureStaticFactory::ReturnTextureRGBA32(_generatedTexture);
        _generatedTexture.reset();
    }
    if (engine::Image* image = _rippleSprite.Get()) {
        image->SetSprite(nullptr);
    }
}

void UiRipple::StopTweens()
{
    // Forgotten before they are killed: a kill callback that clears again finds nothing to stop.
    auto fade = std::move(_fadeTweener);
    auto scale = std::move(_scaleTweener);
    if (fade) {
        fade->Kill(false);
    }
    if (scale) {
        scale->Kill(false);
    }
}

// Needs EnsureRipple to have run, since a missing image gives false just as a touch without a
// local point does.
bool UiRipple::PlaceAtTouch()
{
    engine::Image* image = _rippleSprite.Get();
    const engine::Vector2 screen = Core::Utils::InputUtils::GetInputPosition(GetScene());
    const auto local = Transform().ScreenPointToLocal(screen);
    if (!image || !local) {
        return false;
    }
    image->Transform().SetLocalPosition({local->x, local->y, 0});
    return true;
}

void UiRipple::PlaceAtCentre()
{
    if (engine::Image* image = _rippleSprite.Get()) {
        image->Transform().SetLocalPosition({0, 0, 0});
        image->Transform().SetAnchoredPosition({0, 0});
    }
}

void UiRipple::ClipToControl(bool stencil)
{
    auto clip = [this, stencil] {
        if (stencil) {
            auto& mask = Owner().GetOrAddComponent<engine::Mask>();
            mask.SetShowMaskGraphic(true);
            _mask = &mask;
        } else {
            _mask = &Owner().GetOrAddComponent<engine::RectMask2D>();
        }
    };
    clip();
    // The callback outlives this call, so it holds its own copy of clip with the stencil choice.
    // That copy captures this, which is why the token is checked first.
    _maskAgain = GetScene().GetScheduler().NextFrame([clip, life = Token()] {
        if (life.Alive()) {
            clip();
        }
    });
}

void UiRipple::RemoveClipper()
{
    // Cancelled before the destroy, otherwise the pending callback would put a clipper back on the
    // next frame.
    _maskAgain.Dispose();
    if (engine::Component* mask = _mask.Get()) {
        GetScene().Destroy(*mask);
    }
    _mask.Reset();
}

bool UiRipple::Grow(float startAlpha, TweenerPlayStyle fade, float scale)
{
    // A scene without the app's tweens (a bare view test) shows no ripple rather than failing the press.
    if (!TweenHandlerStaticFactory::HasTweenManager()) {
        return false;
    }
    // The image must exist before GenerateTexture, which sets the new sprite only on an image it
    // finds.
    engine::Image& image = EnsureRipple(startAlpha);
    GenerateTexture();
    if (_centred) {
        PlaceAtCentre();
    } else if (!PlaceAtTouch()) {
        return false;
    }
    // A reused image still has the scale and alpha the last press left on it, and EnsureRipple
    // applies its alpha only to a new one.
    image.Transform().SetLocalScale({1, 1, 1});
    image.SetAlpha(startAlpha);
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(image, _alphaFactor, _effectDuration, fade);
    _scaleTweener = TweenHandlerStaticFactory::TweenScale2D(image.Transform(), {scale, scale}, _effectDuration,
                                                            TweenerPlayStyle::Once);
    return true;
}

void UiRipple::FadeOut(std::function<void()> then)
{
    engine::Image* image = RippleImage();
    if (!image || !TweenHandlerStaticFactory::HasTweenManager()) {
        return;
    }
    // Only the fade is replaced; a scale tween still running keeps growing the ripple while it
    // disappears.
    if (_fadeTweener) {
        _fadeTweener->Kill(false);
    }
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(*image, 0, _effectDuration, TweenerPlayStyle::Once);
    // The token guards the callback as well, so callers may capture their own this in it.
    _fadeTweener->OnComplete([life = Token(), then = std::move(then)] {
        if (life.Alive()) {
            then();
        }
    });
}

// With a factor of 7 and a density of 2 the ripple grows to 14 times its size.
float UiRipple::DensityScale() const
{
    return _scaleFactor * Core::AndroidMetrics::Density();
}

} // namespace PVA::GUI
