/*
 * Links sibling dropdown fields by taking over their state callbacks in Awake and passing the
 * changes on to one owner callback. Clear releases the fields but keeps the owner's callback.
 */
#include "menus/dialogs/AddToFavouriteDropdownInputGroup.h"

#include "engine/scene/SceneObject.h"
#include "menus/dialogs/AddToFavouriteDropdownInput.h"

namespace PVA::GUI {

using State = InteractableComponentStateType;

void AddToFavouriteDropdownInputGroup::Awake()
{
    for (auto* child : Owner().Children()) {
        // Only direct children active at this moment join; one activated later is not tracked.
        auto* field = child->ActiveSelf() ? child->GetComponent<AddToFavouriteDropdownInput>() : nullptr;
        if (!field) {
            continue;
        }
        _members.emplace_back(*field);
        field->SubscribeToStateChanged([this, field](State state) { OnMemberStateChanged(*field, state); });
    }
}

void AddToFavouriteDropdownInputGroup::Clear()
{
    for (auto& member : _members) {
        if (auto* field = member.Get()) {
            field->RemoveAllListeners();
        }
    }
    _members.clear();
}

// If A is open and B opens, the owner hears A Enabled, A collapses, and then the owner hears B
// Active.
void AddToFavouriteDropdownInputGroup::OnMemberStateChanged(AddToFavouriteDropdownInput& member, State state)
{
    for (auto& handle : _members) {
        auto* field = handle.Get();
        if (!field || field->GetState() == State::Disabled) {
            continue;
        }
        if (field == &member) {
            if (state == State::Enabled && _onStateChanged) {
                _onStateChanged(*field, State::Enabled);
            }
        } else if (field->GetState() == State::Active) {
            if (_onStateChanged) {
                _onStateChanged(*field, State::Enabled);
            }
            // Collapsed without notifying, since the owner has just been told and a notification
            // would re-enter this method.
            field->SetState(State::Enabled, false);
        }
    }
    if (state == State::Active && _onStateChanged) {
        _onStateChanged(member, State::Active);
    }
}

} // namespace PVA::GUI
