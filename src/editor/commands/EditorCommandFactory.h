/*
 * Declares the factory through which the model obtains commands as plain ICommand pointers. It has
 * no fields and its methods are const, so a result depends on the arguments alone and one instance
 * can serve several callers.
 */
#pragma once

#include "model/contracts/IEditorCommandFactory.h"

namespace PVA::Core::Commands {

// The editor's commands, made for the model. One per app, bound by the composition root.
class EditorCommandFactory final : public Models::IEditorCommandFactory {
public:
    // isExternal reaches the command unchanged; AttributeValueCommands passes false for the edits
    // it publishes.
    std::shared_ptr<Models::ICommand> CreateSetAttributeValueCommand(std::shared_ptr<Models::IAttribute> context,
                                                                     const std::shared_ptr<Models::AttributeValue>& newValue,
                                                                     bool isExternal) const override;
    std::shared_ptr<Models::ICommand> CreateRemovePluginParamGateway(std::shared_ptr<Models::IAttribute> context,
                                                                     GatewayPtr gateway) const override;
    std::shared_ptr<Models::ICommand> CreateRemovePluginParamsGateway(std::shared_ptr<Models::IAttribute> context,
                                                                      std::vector<GatewayPtr> gateways) const override;
    // current comes before previous, and as both are GSize a call with the two swapped still
    // compiles.
    std::shared_ptr<Models::ICommand> CreateSetControlInnerSizeCommand(std::shared_ptr<Models::ControlModel> control,
                                                                       Models::GSize current, Models::GSize previous,
                                                                       bool scale) const override;
};

} // namespace PVA::Core::Commands
