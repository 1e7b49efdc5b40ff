/*
 * Spreads one state over an icon button's parts: SetState stores it, passes it to the icon and
 * restyles, and UpdateStyle applies the theme before switching both ripples. Presses arrive from
 * the base class through the two PassTo-style overrides, which feed the same pair of ripples. The
 * parts are reached through handles tested for null, so a button lacking one of them skips that
 * step.
 */
#include "toolkit/gui/UiIconButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "toolkit/gui/ButtonPressComponent.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx_FullMask.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

void UiIconButton::RemapReferences(const engine::CloneMap& map)
{
    _mainGraphic = map.MapComponent(_mainGraphic.Get());
    _icon = map.MapComponent(_icon.Get());
    _presser = map.MapComponent(_presser.Get());
    _rippleVfx = map.MapComponent(_rippleVfx.Get());
    _rippleFullVfx = map.MapComponent(_rippleFullVfx.Get());
}

void UiIconButton::UpdateStyle()
{
    if (const auto* settings = GlobalUiSettings::Instance()) {
        settings->SetIconButtonSettings(this);
    }
    EnableRipple(_rippleVfx.Get());
    EnableRipple(_rippleFullVfx.Get());
}

void UiIconButton::PassDownToRipples(engine::PointerEventData& data)
{
    PressRipple(_rippleVfx.Get(), data, true);
    PressRipple(_rippleFullVfx.Get(), data, true);
}

void UiIconButton::PassUpToRipples(engine::PointerEventData& data)
{
    PressRipple(_rippleVfx.Get(), data, false);
    PressRipple(_rippleFullVfx.Get(), data, false);
}

void UiIconButton::SetState(InteractableComponentStateType state)
{
    _state = state;
    if (auto* icon = _icon.Get()) {
        // The icon takes the state before the restyle, so settings that look at this button find
        // both already changed.
        icon->SetState(state);
    }
    UpdateStyle();
}

void UiIconButton::SetIcon(std::shared_ptr<const engine::Sprite> sprite)
{
    if (auto* icon = _icon.Get()) {
        icon->SetIcon(std::move(sprite));
    }
}

void UiIconButton::SetColor(engine::Color color)
{
    if (auto* background = _mainGraphic.Get()) {
        background->SetColor(color);
    }
}

void UiIconButton::SubscribeToPointerPressIntervals(std::function<void()> callback)
{
    if (auto* presser = _presser.Get()) {
        // A single slot, not a signal: there is no subscription to hold, and the callback stays
        // until it is replaced or cleared.
        presser->OnPressUpdated = std::move(callback);
    }
}

void UiIconButton::ClearEventSubscriptions()
{
    // The base clears only its own three signals; the presser's slot must be emptied separately.
    UiPointerEvents::ClearEventSubscriptions();
    if (auto* presser = _presser.Get()) {
        presser->OnPressUpdated = nullptr;
    }
}

} // namespace PVA::GUI
