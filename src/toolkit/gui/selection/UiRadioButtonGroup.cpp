/*
 * Listens to each member and, when one announces Selected, sets the others back to Enabled and
 * reports the result through OnRadioSelected. The members are changed with manual set, so their
 * own signals stay silent and the group does not trigger itself.
 */
#include "toolkit/gui/selection/UiRadioButtonGroup.h"

#include "engine/scene/SceneObject.h"
#include "toolkit/gui/selection/UiRadioButton.h"

namespace PVA::GUI {

void UiRadioButtonGroup::EnsureInitialized()
{
    // Searches only while the group is empty, so members added by hand suppress the search.
    if (!_members.empty() || !_automaticComponentSearch) {
        return;
    }
    for (UiRadioButton* radio : Owner().GetComponentsInChildren<UiRadioButton>()) {
        AddTab(*radio);
    }
}

void UiRadioButtonGroup::AddTab(UiRadioButton& view)
{
    _memberSubscriptions.push_back(
        view.SubscribeToStateChanged([this, life = Token(), radio = engine::Handle<UiRadioButton>(view)](auto state) {
            if (life.Alive() && radio && state == InteractableComponentStateType::Selected) {
                RadiobuttonOnSelected(*radio.Get());
            }
        }));
    if (view.State() == InteractableComponentStateType::Selected) {
        RadiobuttonOnSelected(view);
    }
    _members.emplace_back(view);
}

void UiRadioButtonGroup::RadiobuttonOnSelected(UiRadioButton& radio)
{
    if (_allowMultiSelection) {
        OnRadioSelected.Invoke(&radio, true);
        return;
    }
    // Walks a copy, because a listener of OnRadioSelected may add members or clear the group
    // during the loop.
    const auto members = _members;
    for (const auto& handle : members) {
        UiRadioButton* member = handle.Get();
        // Disabled members keep their state and are not reported.
        if (!member || member->State() == InteractableComponentStateType::Disabled) {
            continue;
        }
        const bool isIt = member == &radio;
        member->SetState(isIt ? InteractableComponentStateType::Selected : InteractableComponentStateType::Enabled, true);
        // With three enabled members, one selection gives three reports: one true, two false.
        OnRadioSelected.Invoke(member, isIt);
    }
}

void UiRadioButtonGroup::Clear()
{
    for (const auto& handle : _members) {
        if (UiRadioButton* member = handle.Get()) {
            member->RemoveAllListeners();
        }
    }
    _memberSubscriptions.clear();
    _members.clear();
}

} // namespace PVA::GUI
