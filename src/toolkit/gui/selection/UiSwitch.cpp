/*
 * Slides a thumb between two ends of a track and colours both from the theme. SetState recolours,
 * starts the slide, updates _active and then tells listeners. _active is the on/off value that
 * outlasts Disabled, so a disabled switch stays on its side. Positions are offsets from the
 * middle, computed from the current widths of switch and thumb base.
 */
#include "toolkit/gui/selection/UiSwitch.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

// The found images and the slide are not copied; the clone looks up its own images in Initialize,
// after its references have been remapped.
UiSwitch::UiSwitch(const UiSwitch& other)
    : UiSelectionControl(other), _initializeFromGlobal(other._initializeFromGlobal), _track(other._track),
      _thumbBase(other._thumbBase), _thumb(other._thumb), _thumbShadow(other._thumbShadow),
      _thumbEffect(other._thumbEffect), _active(other._active), _isEnableRaycast(other._isEnableRaycast)
{
}

void UiSwitch::RemapReferences(const engine::CloneMap& map)
{
    UiSelectionControl::RemapReferences(map);
    _track = map.Map(_track.Get());
    _thumbBase = map.Map(_thumbBase.Get());
    _thumb = map.Map(_thumb.Get());
    _thumbShadow = map.Map(_thumbShadow.Get());
    _thumbEffect = map.MapComponent(_thumbEffect.Get());
}

void UiSwitch::Initialize()
{
    // Looked up before the early return, because Colour needs the images even when the sizes do
    // not come from the theme.
    _trackImg = _track ? _track->GetComponent<engine::Image>() : nullptr;
    _thumbImg = _thumb ? _thumb->GetComponent<engine::Image>() : nullptr;
    const auto* theme = GlobalUiSettings::Instance();
    if (!_initializeFromGlobal || !theme) {
        return;
    }
    const engine::Vector2 size = theme->GetSwitchSize().ToVector2();
    Transform().SetSizeDelta(size);
    if (engine::SceneObject* base = _thumbBase.Get()) {
        // The thumb base is a square as high as the switch. Its size must be set before
        // Destination is called, which reads the width back through RightPosition.
        base->Transform().SetSizeDelta({size.y, size.y});
        base->Transform().SetAnchoredPosition({Destination(_state), base->Transform().AnchoredPosition().y});
    }
    if (engine::SceneObject* shadow = _thumbShadow.Get()) {
        const ShadowOverlapSetting overlap = theme->GetSwitchShadowOverlap();
        // Positive overlaps push each edge outwards, which is why the left and bottom ones are
        // negated: a left overlap of 2 becomes -2.
        shadow->Transform().SetOffsetMax({overlap.ShadowOverlapRightPx, overlap.ShadowOverlapTopPx});
        shadow->Transform().SetOffsetMin({-overlap.ShadowOverlapLeftPx, -overlap.ShadowOverlapBottomPx});
    }
}

float UiSwitch::RightPosition() const
{
    const engine::SceneObject* base = _thumbBase.Get();
    const float baseWidth = base ? base->Transform().SizeDelta().x : 0;
    // Half the free width: a switch 52 wide with a base of 32 gives 10, so the thumb rests at 10
    // when on and at -10 when off. Without a base the width counts as 0.
    return (Transform().SizeDelta().x - baseWidth) / 2;
}

float UiSwitch::Destination(InteractableComponentStateType state) const
{
    const float right = RightPosition();
    switch (state) {
    case InteractableComponentStateType::Active:
    case InteractableComponentStateType::Selected:
        return right;
    case InteractableComponentStateType::Disabled:
        // Disabled says nothing about on or off, so the side comes from _active.
        return _active ? right : -right;
    case InteractableComponentStateType::Enabled:
        break;
    }
    return -right;
}

void UiSwitch::Colour(InteractableComponentStateType state)
{
    const auto* theme = GlobalUiSettings::Instance();
    if (!theme) {
        return;
    }
    if (engine::Image* track = _trackImg.Get()) {
        // The theme also receives the present colour and _active, so the result can depend on more
        // than the state.
        track->SetColor(theme->GetSwitchStateColor(state, SwitchComponentType::Track, track->GetColor(), _active));
    }
    if (engine::Image* thumb = _thumbImg.Get()) {
        thumb->SetColor(theme->GetSwitchStateColor(state, SwitchComponentType::Thumb, thumb->GetColor(), _active));
    }
}

void UiSwitch::SetState(InteractableComponentStateType state, bool manual)
{
    EnsureInitialized();
    Colour(state); // with the on/off of before this call
    _state = state;
    if (engine::SceneObject* base = _thumbBase.Get()) {
        // An earlier slide keeps running; the later one ends last, so its side wins.
        _positionTweener = engine::TweenExtensions::AnchoredPositionX(TweenHandlerStaticFactory::Manager(),
                                                                      base->Transform(), Destination(state), 0.2);
    }
    // Disabled keeps the old on/off value, which Destination needs; Active and Selected both count
    // as on.
    if (state != InteractableComponentStateType::Disabled) {
        _active = state != InteractableComponentStateType::Enabled;
    }
    // Raised once _state and _active are updated, though the slide has only begun.
    Raise(state, manual);
}

// Changes the look only: _state, _active and the listeners are untouched, so a switch in Enabled
// still turns on at the next click.
void UiSwitch::SetActiveStatePositionButEnableStateColor()
{
    EnsureInitialized();
    if (_positionTweener) {
        // A slide still running would carry the thumb away from the position set below.
        _positionTweener->Kill(false);
    }
    if (engine::SceneObject* base = _thumbBase.Get()) {
        base->Transform().SetAnchoredPosition({RightPosition(), base->Transform().AnchoredPosition().y});
    }
    Colour(InteractableComponentStateType::Enabled);
}

void UiSwitch::Press()
{
    PressRipple(_thumbEffect.Get());
}

void UiSwitch::Click()
{
    // Active and Selected both switch off. The false lets listeners hear of the click.
    SetState(_state == InteractableComponentStateType::Enabled ? InteractableComponentStateType::Active
                                                                : InteractableComponentStateType::Enabled,
             false);
}

} // namespace PVA::GUI
