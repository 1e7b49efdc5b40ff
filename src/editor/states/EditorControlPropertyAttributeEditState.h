#pragma once

#include "editor/states/EditorControlWorkState.h"
#include "engine/reactive/Disposable.h"
#include "model/enums/AttributeEditType.h"

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// The value editor of one attribute (the argument, required). Remembers the edit mode the user
// picked ("edit_control_attribute_mode") so a reload reselects it.
class EditorControlPropertyAttributeEditState final : public EditorControlWorkState {
public:
    static constexpr const char* EditModeCommand = "edit_control_attribute_mode";

    EditorControlPropertyAttributeEditState() : EditorControlWorkState(EditorStateType::ControlPropertyAttributeEdit) {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    // Keeps the picked edit mode, except for an icon, whose editor starts afresh.
    void ReloadState() override;

    const std::shared_ptr<Models::IAttribute>& Attribute() const { return attribute_; }
    Models::AttributeEditType CachedEditType() const { return editType_; }

private:
    std::shared_ptr<Models::IAttribute> attribute_;
    Models::AttributeEditType editType_ = Models::AttributeEditType::NotDefined;
    engine::Subscription commands_;
};

} // namespace PVA::Core::States
