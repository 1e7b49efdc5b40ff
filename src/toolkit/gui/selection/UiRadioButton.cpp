/*
 * Shows a radio button's state by colouring its two images and scaling the check dot between
 * nothing and full size. The base class routes input to Press and Click, and a click or an owner's
 * call ends in SetState. _selected follows only Selected and Enabled, so a disabled button still
 * knows whether it was chosen.
 */
#include "toolkit/gui/selection/UiRadioButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <string>

namespace PVA::GUI {

// The scale tween stays with the source, whose dot it animates; a clone makes its own at its next
// state change.
UiRadioButton::UiRadioButton(const UiRadioButton& other)
    : UiSelectionControl(other), _circleBack(other._circleBack), _circleCheck(other._circleCheck),
      _rippleEffect(other._rippleEffect), _selected(other._selected)
{
}

void UiRadioButton::RemapReferences(const engine::CloneMap& map)
{
    UiSelectionControl::RemapReferences(map);
    _circleBack = map.MapComponent(_circleBack.Get());
    _circleCheck = map.MapComponent(_circleCheck.Get());
    _rippleEffect = map.MapComponent(_rippleEffect.Get());
}

void UiRadioButton::Initialize()
{
    const auto* theme = GlobalUiSettings::Instance();
    if (!theme) {
        return;
    }
    Transform().SetSizeDelta(theme->GetRadiobuttonSize().ToVector2());
    if (engine::Image* back = _circleBack.Get()) {
        back->Transform().SetSizeDelta(theme->GetRadiobuttonOuterCircleSize().ToVector2());
    }
    if (engine::Image* check = _circleCheck.Get()) {
        check->Transform().SetSizeDelta(theme->GetRadiobuttonInnerCircleSize().ToVector2());
    }
}

void UiRadioButton::SetState(InteractableComponentStateType state, bool manual)
{
    const auto name = MerrowinLab::EnumUtils::GetName(state);
    MerrowinLab::Utils::AppLogger::Debug("Set radio button state: " + std::string(name.value_or("?")));
    engine::Image* back = _circleBack.Get();
    engine::Image* check = _circleCheck.Get();
    // Returns before _state changes, so an incomplete button keeps its state and raises nothing.
    if (!back || !check) {
        return;
    }
    EnsureInitialized();
    // Two scale tweens at once would pull the dot towards different sizes.
    if (_scaleTween) {
        _scaleTween->Kill(false);
    }
    if (const auto* theme = GlobalUiSettings::Instance()) {
        // _selected still holds the choice from before this call, and the theme is given that
        // value.
        const engine::Color color = theme->GetRadiobuttonColor(state, back->GetColor(), _selected);
        back->SetColor(color);
        check->SetColor(color);
    }
    _state = state;
    // Disabled and Active leave the dot and _selected alone. Selected scales the dot to 1 and
    // Enabled to 0, over 0.15 s.
    if (state == InteractableComponentStateType::Selected || state == InteractableComponentStateType::Enabled) {
        _selected = state == InteractableComponentStateType::Selected;
        const float to = _selected ? 1.0f : 0.0f;
        _scaleTween = TweenHandlerStaticFactory::TweenScale2D(check->Transform(), {to, to}, 0.15f, TweenerPlayStyle::Once);
    }
    Raise(state, manual);
}

void UiRadioButton::Click()
{
    // Clicking a selected button does nothing, so a choice is not undone by a second click.
    if (_state == InteractableComponentStateType::Enabled) {
        SetState(InteractableComponentStateType::Selected, false);
    }
}

void UiRadioButton::OffsetPosition(float x, float y)
{
    // Offsets add up: two calls with (5, 0) move the button by 10.
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + engine::Vector2{x, y});
}

void UiRadioButton::ResetOffset()
{
    // Goes to zero whatever offsets have built up, not to a remembered position.
    Transform().SetAnchoredPosition({0, 0});
}

} // namespace PVA::GUI
