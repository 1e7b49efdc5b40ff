/*
 * Swaps an attribute between two value and flag pairs, both fixed when the command is built. Do
 * and Undo mirror each other: set the flag, set the value, refresh the tabs, then pass the value
 * to the toggle bar syncer.
 */
#include "editor/commands/SetAttributeValueCommand.h"

#include "editor/commands/IAttributeEditTabRefresher.h"
#include "editor/commands/ToggleBarInnerButtonsPropertySyncer.h"
#include "model/contracts/IAttribute.h"

#include <stdexcept>

namespace PVA::Core::Commands {

SetAttributeValueCommand::SetAttributeValueCommand(std::shared_ptr<Models::IAttribute> context,
                                                   const std::shared_ptr<Models::AttributeValue>& newValue,
                                                   bool isExternal)
    : context_(std::move(context)), isExternal_(isExternal)
{
    if (!context_ || !newValue) {
        throw std::invalid_argument("SetAttributeValueCommand needs an attribute and a value");
    }
    newValue_ = newValue->Clone();
    const auto& current = context_->GetValue();
    // The undo state is read here and not in Do, so build the command right before running it. An
    // attribute without a value is undone to an empty one.
    oldValue_ = current ? current->Clone() : Models::AttributeValue::Empty();
    oldIsExternal_ = context_->IsExternal();
}

std::shared_ptr<Models::ICustomEditableObject> SetAttributeValueCommand::Context() const
{
    return context_;
}

void SetAttributeValueCommand::Do()
{
    context_->SetIsExternal(isExternal_);
    // Hands over a fresh clone, so changes made to the attribute's holder cannot reach the value
    // kept for redo.
    context_->SetValue(newValue_->Clone(), true);
    IAttributeEditTabRefresher::TryUpdate();
    Controllers::ToggleBarInnerButtonsPropertySyncer::TrySync(*context_, newValue_);
}

void SetAttributeValueCommand::Undo()
{
    context_->SetIsExternal(oldIsExternal_);
    context_->SetValue(oldValue_->Clone(), true);
    IAttributeEditTabRefresher::TryUpdate();
    Controllers::ToggleBarInnerButtonsPropertySyncer::TrySync(*context_, oldValue_);
}

} // namespace PVA::Core::Commands
