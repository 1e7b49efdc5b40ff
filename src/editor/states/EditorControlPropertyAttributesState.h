#pragma once

#include "editor/states/EditorControlWorkState.h"

namespace PVA::Core::Models {
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// The attributes of one property; with anything but a property it is current and shows nothing.
class EditorControlPropertyAttributesState final : public EditorControlWorkState {
public:
    EditorControlPropertyAttributesState() : EditorControlWorkState(EditorStateType::ControlPropertyAttributes) {}
    void OnStateEnter(const std::any& args) override;

    const std::shared_ptr<Models::IProperty>& Property() const { return property_; }

private:
    std::shared_ptr<Models::IProperty> property_;
};

} // namespace PVA::Core::States
