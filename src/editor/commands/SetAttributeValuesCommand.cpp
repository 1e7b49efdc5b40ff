/*
 * Spreads one value over several attributes by publishing a separate command for each while Do
 * runs. It keeps no old values itself.
 */
#include "editor/commands/SetAttributeValuesCommand.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "model/contracts/IAttribute.h"
#include "model/events/ExecuteCommandEvent.h"

namespace PVA::Core::Commands {

SetAttributeValuesCommand::SetAttributeValuesCommand(std::vector<std::shared_ptr<Models::IAttribute>> attributes,
                                                     std::shared_ptr<Models::AttributeValue> value)
    : attributes_(std::move(attributes)), value_(std::move(value))
{
}

std::shared_ptr<Models::ICustomEditableObject> SetAttributeValuesCommand::Context() const
{
    // The first attribute stands for all of them when the stack asks about edit mode.
    return attributes_.empty() ? nullptr : attributes_.front();
}

void SetAttributeValuesCommand::Do()
{
    // Fresh commands on every run, so a redo records the values it replaces then.
    for (const auto& attribute : attributes_) {
        // All commands receive the same value holder, which each clones, and clear the external
        // flag.
        Signals::ExecuteCommandEvent::Invoke({std::make_shared<SetAttributeValueCommand>(attribute, value_, false)});
    }
}

} // namespace PVA::Core::Commands
