/*
 * Holds the attribute being edited and follows the user's choice of edit mode while the state
 * lasts. Entry shares the attribute through EditorCachedObjects, and a reload reads it back from
 * there, so an attribute cached in the meantime replaces the one entered with.
 */
#include "editor/states/EditorControlPropertyAttributeEditState.h"

#include "foundation/utils/EnumUtils.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "network/events/NetworkEvents.h"

namespace PVA::Core::States {

void EditorControlPropertyAttributeEditState::OnStateEnter(const std::any& args)
{
    attribute_ = ArgAs<Models::IAttribute>(args);
    if (!attribute_) {
        throw std::invalid_argument(WrongType("args", "IAttribute"));
    }
    SetArgs(args);
    Controllers::EditorCachedObjects::CacheSelectedAttribute(attribute_);
    StartWorkingWith(attribute_->GetParentControl());
    // The handler captures this, so the token must not outlive the state; exit releases it.
    commands_ = Signals::ActionCommandEvent::SubscribeToken([this](const Signals::ActionCommandEvent::SignalData& data) {
        if (data.CommandObject.Name == EditModeCommand) {
            // A value that does not parse sets NotDefined, discarding the mode picked before.
            editType_ = MerrowinLab::EnumUtils::TryParse<Models::AttributeEditType>(data.CommandObject.Value)
                            .value_or(Models::AttributeEditType::NotDefined);
        }
    });
}

void EditorControlPropertyAttributeEditState::OnStateExit()
{
    EditorControlWorkState::OnStateExit();
    commands_ = {};
}

void EditorControlPropertyAttributeEditState::ReloadState()
{
    const auto property = attribute_ ? attribute_->GetProperty() : nullptr;
    // Judged by the attribute held before the cached one is taken. An attribute without a property
    // counts as not an icon and keeps its mode.
    const bool preserve = !property || property->GetPropertyType() != Models::PropertyType::Icon;
    if (auto cached = Controllers::EditorCachedObjects::GetCachedSelectedAttribute()) {
        attribute_ = std::move(cached);
    }
    if (!preserve) {
        editType_ = Models::AttributeEditType::NotDefined;
    }
}

} // namespace PVA::Core::States
