/*
 * Drives a checkbox's three images from its state. Clicks arrive through the base class, and Click
 * passes the next state to SetState, which recolours the images, starts the fades and then tells
 * listeners. _state holds the last state set, while _selected remembers the tick across Disabled
 * and Active. Both fades are kept in members so that the next state change can stop them.
 */
#include "toolkit/gui/selection/UiCheckbox.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {
namespace {

std::shared_ptr<ITweenRemoteControl> Fade(engine::Image& image, float to, float seconds)
{
    return TweenHandlerStaticFactory::TweenAlpha(image, to, seconds, TweenerPlayStyle::Once);
}

} // namespace

// The running tweens are not copied: they act on the source's images, and a clone that shared them
// would kill the source's fades.
UiCheckbox::UiCheckbox(const UiCheckbox& other)
    : UiSelectionControl(other), _outerBox(other._outerBox), _innerFilledBox(other._innerFilledBox),
      _innerCheckedBox(other._innerCheckedBox), _rippleEffect(other._rippleEffect), _selected(other._selected)
{
}

void UiCheckbox::RemapReferences(const engine::CloneMap& map)
{
    UiSelectionControl::RemapReferences(map);
    _outerBox = map.MapComponent(_outerBox.Get());
    _innerFilledBox = map.MapComponent(_innerFilledBox.Get());
    _innerCheckedBox = map.MapComponent(_innerCheckedBox.Get());
    _rippleEffect = map.MapComponent(_rippleEffect.Get());
}

void UiCheckbox::Initialize()
{
    const auto* theme = GlobalUiSettings::Instance();
    if (!theme) {
        return;
    }
    // The theme has no checkbox sizes: the checkbox takes the radio button's.
    Transform().SetSizeDelta(theme->GetRadiobuttonSize().ToVector2());
    const engine::Vector2 box = theme->GetRadiobuttonOuterCircleSize().ToVector2();
    for (engine::Image* image : {_outerBox.Get(), _innerFilledBox.Get()}) {
        if (image) {
            image->Transform().SetSizeDelta(box);
        }
    }
    // The mark lies inside the frame, clear of its line.
    if (engine::Image* check = _innerCheckedBox.Get()) {
        // With a share of 0.8, a box of 20 gets a mark of 16.
        check->Transform().SetSizeDelta(box * MarkShare);
    }
}

void UiCheckbox::StopTweens()
{
    for (auto* tween : {&_alphaTweenStage1, &_alphaTweenStage2}) {
        if (*tween) {
            (*tween)->Kill(false);
        }
    }
}

void UiCheckbox::SetState(InteractableComponentStateType state, bool manual)
{
    EnsureInitialized();
    // A fade still running from the last state would go on overwriting the alphas set below.
    StopTweens();
    engine::Image* outer = _outerBox.Get();
    engine::Image* filled = _innerFilledBox.Get();
    engine::Image* check = _innerCheckedBox.Get();
    // All three images are needed; without one the call ends with _state unchanged and no listener
    // told.
    if (!outer || !filled || !check) {
        return;
    }
    if (const auto* theme = GlobalUiSettings::Instance()) {
        // Uses _selected as it was before this call, since the switch below updates it. The colour
        // is also set ahead of the switch so that the alphas chosen there have the last word.
        const engine::Color color = theme->GetCheckboxColor(state, outer->GetColor(), _selected);
        for (engine::Image* image : {outer, filled, check}) {
            image->SetColor(color);
        }
    }
    _state = state;
    switch (state) {
    case InteractableComponentStateType::Selected:
        filled->SetAlpha(0);
        check->SetAlpha(0);
        // The filled box fades in for 0.1 s, then out for 0.2 s while the tick fades in, so
        // choosing takes 0.3 s in all.
        _alphaTweenStage1 = Fade(*filled, 1, 0.1f);
        _alphaTweenStage1->OnComplete([this, life = Token(), filled = engine::Handle<engine::Image>(filled),
                                       check = engine::Handle<engine::Image>(check)] {
            // The checkbox or its images may be gone by the time the first fade ends, so both are
            // checked before use.
            if (life.Alive() && filled && check) {
                _alphaTweenStage1 = Fade(*filled.Get(), 0, 0.2f);
                _alphaTweenStage2 = Fade(*check.Get(), 1, 0.2f);
            }
        });
        _selected = true;
        break;
    case InteractableComponentStateType::Enabled:
        filled->SetAlpha(0);
        check->SetAlpha(1);
        // Here the tick starts fading at once: its 0.2 s match the filled box's 0.1 s in and 0.1 s
        // out, so both end together.
        _alphaTweenStage1 = Fade(*filled, 1, 0.1f);
        _alphaTweenStage2 = Fade(*check, 0, 0.2f);
        _alphaTweenStage1->OnComplete([this, life = Token(), filled = engine::Handle<engine::Image>(filled)] {
            if (life.Alive() && filled) {
                _alphaTweenStage1 = Fade(*filled.Get(), 0, 0.1f);
            }
        });
        _selected = false;
        break;
    case InteractableComponentStateType::Disabled:
        // The box stays, faded: its mark is a bare tick, which alone would not read as a
        // checkbox. A chosen one keeps its tick, an unchosen one shows none.
        if (!_selected) {
            check->SetAlpha(0);
        }
        filled->SetAlpha(0);
        break;
    case InteractableComponentStateType::Active:
        // Only a new colour: the box stays ticked or not, never a filled square.
        filled->SetAlpha(0);
        if (!_selected) {
            check->SetAlpha(0);
        }
        break;
    }
    // Comes last, so a listener that asks for State or IsChecked gets the new values.
    Raise(state, manual);
}

void UiCheckbox::Press()
{
    PressRipple(_rippleEffect.Get());
}

void UiCheckbox::Click()
{
    // Any state other than Enabled goes back to Enabled; the base class stops clicks in Disabled
    // before they get here.
    SetState(_state == InteractableComponentStateType::Enabled ? InteractableComponentStateType::Selected
                                                                : InteractableComponentStateType::Enabled,
             false);
}

} // namespace PVA::GUI
