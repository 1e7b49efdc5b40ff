/*
 * Keeps an icon, its ripple and its click target in step with one state. SetState stores the state
 * and passes it to the ripple and button, while UpdateState colours the picture from the stored
 * value, so a caller wanting both calls them in that order. Click callbacks go onto the button's
 * own signal, with their subscriptions held here.
 */
#include "toolkit/gui/UiIcon.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ripple/UiRippleVfxActionIcons.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void UiIcon::RemapReferences(const engine::CloneMap& map)
{
    _icon = map.MapComponent(_icon.Get());
    _button = map.MapComponent(_button.Get());
    _ripple = map.MapComponent(_ripple.Get());
}

void UiIcon::SetState(InteractableComponentStateType state)
{
    _state = state;
    // Handled before the button test, so an icon without a button still switches its ripple.
    if (auto* ripple = _ripple.Get()) {
        ripple->Enable(state != InteractableComponentStateType::Disabled);
    }
    auto* button = _button.Get();
    if (!button) {
        return;
    }
    const bool interactable = state != InteractableComponentStateType::Disabled;
    button->Interactable = interactable;
    if (_disableRaycastTargetOnNonInteractable) {
        if (auto* target = button->TargetGraphic.Get()) {
            target->SetRaycastTarget(interactable);
        }
    }
}

void UiIcon::UpdateState()
{
    if (auto* icon = _icon.Get()) {
        icon->SetColor(ThemeRules::GlobalIconColor(_state));
    }
}

void UiIcon::SetIcon(std::shared_ptr<const engine::Sprite> sprite)
{
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(std::move(sprite));
    }
}

void UiIcon::SubscribeToClick(std::function<void()> callback)
{
    if (auto* button = _button.Get()) {
        _clickSubscriptions.push_back(button->OnClick.Subscribe(std::move(callback)));
    }
}

void UiIcon::ClearSubscribers()
{
    _clickSubscriptions.clear();
    if (auto* button = _button.Get()) {
        // Empties the button's whole signal, so listeners added to OnClick elsewhere go as well.
        button->OnClick.Clear();
    }
}

void UiIcon::ManualClick()
{
    if (auto* button = _button.Get()) {
        button->OnClick.Invoke();
    }
}

} // namespace PVA::GUI
