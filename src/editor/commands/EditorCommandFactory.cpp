/*
 * Builds editor commands for callers that know just the model's factory interface and not the
 * command classes. Each method makes a new command from its arguments and returns it without
 * running or publishing it, so an edit takes effect only once the caller does that.
 */
#include "editor/commands/EditorCommandFactory.h"

#include "editor/commands/RemovePluginParamGateway.h"
#include "editor/commands/RemovePluginParamsGateway.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/commands/SetControlInnerSizeCommand.h"

namespace PVA::Core::Commands {

// The pointer to newValue is passed on without cloning the value, so caller and command are handed
// the same object.
std::shared_ptr<Models::ICommand> EditorCommandFactory::CreateSetAttributeValueCommand(
    std::shared_ptr<Models::IAttribute> context, const std::shared_ptr<Models::AttributeValue>& newValue, bool isExternal) const
{
    return std::make_shared<SetAttributeValueCommand>(std::move(context), newValue, isExternal);
}

std::shared_ptr<Models::ICommand> EditorCommandFactory::CreateRemovePluginParamGateway(std::shared_ptr<Models::IAttribute> context,
                                                                                       GatewayPtr gateway) const
{
    return std::make_shared<RemovePluginParamGateway>(std::move(context), std::move(gateway));
}

// The whole list goes into one command, so a bulk removal is one command to run and undo, not one
// for each gateway.
std::shared_ptr<Models::ICommand> EditorCommandFactory::CreateRemovePluginParamsGateway(std::shared_ptr<Models::IAttribute> context,
                                                                                        std::vector<GatewayPtr> gateways) const
{
    return std::make_shared<RemovePluginParamsGateway>(std::move(context), std::move(gateways));
}

// The sizes are not read from the control here; the caller must supply the previous one itself.
std::shared_ptr<Models::ICommand> EditorCommandFactory::CreateSetControlInnerSizeCommand(std::shared_ptr<Models::ControlModel> control,
                                                                                         Models::GSize current, Models::GSize previous,
                                                                                         bool scale) const
{
    return std::make_shared<SetControlInnerSizeCommand>(std::move(control), current, previous, scale);
}

} // namespace PVA::Core::Commands
