#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>
#include <vector>

namespace PVA::GUI {

class AddToFavouriteDropdownInput;

// Keeps at most one of its fields expanded: a field that opens collapses the open one, and the
// owner hears each collapse before the opening.
class AddToFavouriteDropdownInputGroup final : public engine::Component {
public:
    using Callback = std::function<void(AddToFavouriteDropdownInput&, InteractableComponentStateType)>;

    AddToFavouriteDropdownInputGroup() = default;
    AddToFavouriteDropdownInputGroup(const AddToFavouriteDropdownInputGroup& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AddToFavouriteDropdownInputGroup>(*this); }
    // The fields among the active children, in child order, become the members.
    void Awake() override;

    void SubscribeToDropdownInputStateChange(Callback callback) { _onStateChanged = std::move(callback); }
    void Clear();
    const std::vector<engine::Handle<AddToFavouriteDropdownInput>>& Members() const { return _members; }

private:
    void OnMemberStateChanged(AddToFavouriteDropdownInput& member, InteractableComponentStateType state);

    std::vector<engine::Handle<AddToFavouriteDropdownInput>> _members;
    Callback _onStateChanged;
};

} // namespace PVA::GUI
