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

// Drops one plugin link of an attribute, undoably: the desktop disables the route and the
// gateway leaves the store; undo enables it and puts it back under its widget.
class RemovePluginParamGateway final : public Models::ICommand {
public:
    RemovePluginParamGateway(std::shared_ptr<Models::IAttribute> context,
                             std::shared_ptr<PVA::Network::GatewayParamItemWrapper> gateway);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

    // The single-link steps, shared with RemovePluginParamsGateway.
    static void RemoveGateway(const std::shared_ptr<PVA::Network::GatewayParamItemWrapper>& gateway);
    static void RestoreGateway(const std::shared_ptr<PVA::Network::GatewayParamItemWrapper>& gateway);

private:
    std::shared_ptr<Models::IAttribute> context_;
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> gateway_;
};

} // namespace PVA::Core::Commands
