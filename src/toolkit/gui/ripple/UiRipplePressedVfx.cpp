/*
 * Turns a press into one of two effects and undoes either of them in Clear. A shape with round
 * corners is tinted whole through Tint; other controls get a mask from ApplyMask and a circle from
 * Grow. Release starts a fade-out whose completion calls Clear. BeginPress, ApplyMask and Clear
 * are virtual, so subclasses change the clipping and cleanup while the press sequence stays the
 * same.
 */
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

namespace {

bool Rounded(const engine::Image* shape)
{
    // Only a sliced sprite with a border counts; a simple image or a zero border takes the growing
    // circle. The sprite is tested before its border is read.
    return shape && shape->GetSprite() && shape->GetType() == engine::Image::Type::Sliced && !shape->GetSprite()->border.IsZero();
}

} // namespace

void UiRipplePressedVfx::RemapReferences(const engine::CloneMap& map)
{
    UiRipple::RemapReferences(map);
    _shape = map.MapComponent(_shape.Get());
}

void UiRipplePressedVfx::OnPointerDown(engine::PointerEventData&)
{
    if (!_enabled) {
        return;
    }
    BeginPress();
    if (const engine::Image* shape = _shape.Get(); Rounded(shape)) {
        Tint(*shape);
        return;
    }
    ApplyMask();
    Grow(0.8f, TweenerPlayStyle::Once, DensityScale());
}

void UiRipplePressedVfx::Tint(const engine::Image& shape)
{
    if (!TweenHandlerStaticFactory::HasTweenManager()) {
        return;
    }
    engine::Image& image = EnsureRipple(0);
    // Over the shape's own rectangle, which may be inset from the control's.
    image.Transform().StretchToFill();
    image.Transform().SetOffsetMin(shape.Transform().OffsetMin());
    image.Transform().SetOffsetMax(shape.Transform().OffsetMax());
    image.Transform().SetLocalScale({1, 1, 1});
    image.SetSprite(shape.GetSprite());
    image.SetType(engine::Image::Type::Sliced);
    image.SetPixelsPerUnitMultiplier(shape.PixelsPerUnitMultiplier());
    // Here the image carries the colour, because the sprite is the shape's own and no circle
    // texture is made. Alpha starts at 0 and the tween takes it to _color.a.
    image.SetColor({_color.r, _color.g, _color.b, 0});
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(image, _color.a, _effectDuration, TweenerPlayStyle::Once);
}

void UiRipplePressedVfx::OnPointerUp(engine::PointerEventData&)
{
    if (_enabled) {
        // Clear is dispatched virtually, so a subclass ends the press with its own cleanup.
        FadeOut([this] { Clear(); });
    }
}

void UiRipplePressedVfx::Clear()
{
    StopTweens();
    ReturnTexture();
    if (engine::Image* image = RippleImage()) {
        // Back to the circle's square at the middle, after a tint that filled the shape.
        image->SetColor({1, 1, 1, 0});
        image->SetType(engine::Image::Type::Simple);
        image->SetPixelsPerUnitMultiplier(1);
        const auto side = static_cast<float>(ObjectSize());
        image->Transform().SetAnchorMin({0.5f, 0.5f});
        image->Transform().SetAnchorMax({0.5f, 0.5f});
        image->Transform().SetSizeDelta({side, side});
    }
    RemoveClipper();
}

void UiRipplePressedVfx::OnDestroy()
{
    Kill();
}

void UiRipplePressedVfx::Kill()
{
    // This also does the work of the base OnDestroy, which this class's override does not call:
    // Clear stops the tweens and returns the texture before the image goes.
    Clear();
    if (engine::Image* image = RippleImage()) {
        GetScene().Destroy(image->Owner());
    }
}

} // namespace PVA::GUI
