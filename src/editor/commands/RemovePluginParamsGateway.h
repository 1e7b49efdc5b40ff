#pragma once

#include "model/contracts/ICommand.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::Core::Commands {

// Drops several plugin links of an attribute, undoably, one after the other in list order.
class RemovePluginParamsGateway final : public Models::ICommand {
public:
    RemovePluginParamsGateway(std::shared_ptr<Models::IAttribute> context,
                              std::vector<std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> gateways);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::IAttribute> context_;
    std::vector<std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> gateways_;
};

} // namespace PVA::Core::Commands
