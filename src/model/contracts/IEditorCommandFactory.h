#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>
#include <vector>

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::Core::Models {

class AttributeValue;
class ControlModel;
class IAttribute;
class ICommand;
struct GSize;

// Makes the editor's undoable commands that the model publishes. The editor's
// EditorCommandFactory publishes itself as the instance.
class IEditorCommandFactory : public Controllers::Singleton<IEditorCommandFactory> {
public:
    using GatewayPtr = std::shared_ptr<PVA::Network::GatewayParamItemWrapper>;

    virtual ~IEditorCommandFactory() = default;

    // Sets one attribute's value and external flag.
    virtual std::shared_ptr<ICommand> CreateSetAttributeValueCommand(std::shared_ptr<IAttribute> context,
                                                                     const std::shared_ptr<AttributeValue>& newValue,
                                                                     bool isExternal) const = 0;
    // Drops one plugin link of an attribute.
    virtual std::shared_ptr<ICommand> CreateRemovePluginParamGateway(std::shared_ptr<IAttribute> context,
                                                                     GatewayPtr gateway) const = 0;
    // Drops several plugin links of an attribute, in list order.
    virtual std::shared_ptr<ICommand> CreateRemovePluginParamsGateway(std::shared_ptr<IAttribute> context,
                                                                      std::vector<GatewayPtr> gateways) const = 0;
    // Sets a control's inner grid from `previous` to `current`.
    virtual std::shared_ptr<ICommand> CreateSetControlInnerSizeCommand(std::shared_ptr<ControlModel> control, GSize current,
                                                                       GSize previous, bool scale) const = 0;
};

} // namespace PVA::Core::Models
