#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void UiRipplePressedVfx::OnPointerDown(engine::PointerEventData&)
{
    if (!_enabled) {
        return;
    }
    BeginPress();
    ApplyMask();
    Grow(0.8f, TweenerPlayStyle::Once, DensityScale());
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
