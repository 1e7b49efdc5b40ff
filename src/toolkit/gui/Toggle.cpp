/*
 * Sends clicks and setter calls through Set, which stores the state, lets the group turn the
 * others off, and then notifies.
 */
#include "toolkit/gui/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "toolkit/gui/ToggleGroup.h"

namespace PVA::GUI {

Toggle::Toggle(const Toggle& other)
    : engine::Component(other), Interactable(other.Interactable), _isOn(other._isOn), _group(other._group)
{
}

void Toggle::RemapReferences(const engine::CloneMap& map)
{
    _group = map.MapComponent(_group.Get());
}

void Toggle::SetGroup(ToggleGroup* group)
{
    _group = group;
}

void Toggle::OnPointerClick(engine::PointerEventData&)
{
    if (!Interactable || !IsActiveAndEnabled()) {
        return;
    }
    const ToggleGroup* group = _group.Get();
    if (_isOn && group && !group->AllowSwitchOff) {
        return; // the group keeps one on
    }
    SetIsOn(!_isOn);
}

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

// Silences this toggle only: others in the group that are turned off by it still raise their own
// signals.
void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    if (_isOn == on) {
        return;
    }
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on.
    _isOn = on;
    if (const ToggleGroup* group = _group.Get(); group && on) {
        group->NotifyToggleOn(*this);
    }
    if (notify) {
        OnValueChanged.Invoke(on);
    }
}

} // namespace PVA::GUI
