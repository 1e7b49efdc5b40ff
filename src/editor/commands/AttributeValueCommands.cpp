/*
 * Turns a plain dynamic value into an undoable edit: the value is wrapped in a new command and
 * published, so the attribute itself is not touched here.
 */
#include "editor/commands/AttributeValueCommands.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/events/EditorEvents.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"

namespace PVA::Core::Commands {

void AttributeValueCommands::SetAttributeValue(const std::shared_ptr<Models::IAttribute>& attribute, Models::DynamicValue value)
{
    Signals::ExecuteCommandEvent::Invoke(
        {std::make_shared<SetAttributeValueCommand>(attribute, std::make_shared<Models::AttributeValue>(std::move(value)), false)});
}

} // namespace PVA::Core::Commands
