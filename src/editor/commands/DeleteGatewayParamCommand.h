#pragma once

#include "model/contracts/ICommand.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <memory>

namespace PVA::Core::Commands {

// The gateways of a deleted control leave the app-wide store; undo puts each back under its own
// widget uid.
class DeleteGatewayParamCommand final : public Models::ICommand {
public:
    DeleteGatewayParamCommand(std::shared_ptr<Models::ICustomEditableObject> context, PVA::Network::GatewayList gateways)
        : context_(std::move(context)), gateways_(std::move(gateways))
    {
    }

    std::shared_ptr<Models::ICustomEditableObject> Context() const override { return context_; }
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::ICustomEditableObject> context_;
    PVA::Network::GatewayList gateways_;
};

} // namespace PVA::Core::Commands
