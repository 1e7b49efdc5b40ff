/*
 * Routes presses and clicks to the derived control and passes its state changes to listeners. Both
 * the control's own click and the secondary button's meet in OnClicked, which applies the gates
 * once for both. Derived classes call Raise from SetState after storing the new state.
 */
#include "toolkit/gui/selection/UiSelectionControl.h"

#include "engine/scene/CloneMap.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

// Listeners, the secondary subscription and _isAwaked are left out, so a clone starts unheard and
// runs its own set-up.
UiSelectionControl::UiSelectionControl(const UiSelectionControl& other)
    : engine::Component(other), _secondaryEventReceiver(other._secondaryEventReceiver), _state(other._state)
{
}

void UiSelectionControl::RemapReferences(const engine::CloneMap& map)
{
    _secondaryEventReceiver = map.MapComponent(_secondaryEventReceiver.Get());
}

void UiSelectionControl::EnsureInitialized()
{
    if (!_isAwaked) {
        // Set before the call, so an Initialize that leads back here does not run twice.
        _isAwaked = true;
        Initialize();
    }
}

void UiSelectionControl::OnEnable()
{
    // Re-subscribed on every enable, so the row's click is counted exactly once.
    _secondaryClick.Dispose();
    if (Button* secondary = _secondaryEventReceiver.Get()) {
        _secondaryClick = secondary->OnClick.Subscribe([this] { OnClicked(); });
    }
}

void UiSelectionControl::OnPointerDown(engine::PointerEventData&)
{
    if (!Disabled() && AcceptsInput()) {
        Press();
    }
}

void UiSelectionControl::OnPointerClick(engine::PointerEventData&)
{
    OnClicked();
}

void UiSelectionControl::OnClicked()
{
    if (!Disabled() && AcceptsInput()) {
        Click();
    }
}

engine::Subscription UiSelectionControl::SubscribeToStateChanged(std::function<void(InteractableComponentStateType)> callback)
{
    return _onStateChanged.Subscribe(std::move(callback));
}

void UiSelectionControl::Raise(InteractableComponentStateType state, bool manual) const
{
    // A manual change stays silent, which lets an owner adjust a control from inside a listener
    // without setting off another round.
    if (!manual) {
        _onStateChanged.Invoke(state);
    }
}

void UiSelectionControl::PressRipple(UiRippleVfxSwitchThumb* ripple) const
{
    if (!ripple) {
        return;
    }
    if (const auto* theme = GlobalUiSettings::Instance()) {
        // Uses the state at the time of the press, before the click changes it.
        ripple->SetColor(theme->GetRippleVfxStateColor(_state));
    }
    ripple->Animate();
}

} // namespace PVA::GUI
