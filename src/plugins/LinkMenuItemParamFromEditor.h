#pragma once

#include "model/contracts/ICommand.h"

#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::Core::Commands {

// Stores a context-menu gateway of a control; with deleteExistingGateway the gateway it stands in
// for leaves the store and comes back on undo. A gateway stored under the same gateway uid (a
// renumbered item's copy) is put back in place on undo.
class LinkMenuItemParamFromEditor final : public Models::ICommand {
public:
    LinkMenuItemParamFromEditor(std::shared_ptr<Models::IAttribute> context,
                                std::shared_ptr<PVA::Network::GatewayParamItemWrapper> gateway, bool deleteExistingGateway);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::IAttribute> context_;
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> gateway_;
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> replaced_;
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> sameUid_;
    bool deleteExistingGateway_;
};

} // namespace PVA::Core::Commands
