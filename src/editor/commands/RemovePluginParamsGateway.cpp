/*
 * Applies the single-link remove and restore steps to a whole list of gateways, so that one undo
 * brings them all back.
 */
#include "editor/commands/RemovePluginParamsGateway.h"

#include "editor/commands/RemovePluginParamGateway.h"
#include "model/contracts/IAttribute.h"

#include <algorithm>
#include <stdexcept>

namespace PVA::Core::Commands {

RemovePluginParamsGateway::RemovePluginParamsGateway(std::shared_ptr<Models::IAttribute> context,
                                                     std::vector<std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> gateways)
    : context_(std::move(context)), gateways_(std::move(gateways))
{
    // Tests the members because the parameters have been moved from. One null gateway rejects the
    // whole list, while an empty list passes and makes Do and Undo do nothing.
    if (!context_ || std::find(gateways_.begin(), gateways_.end(), nullptr) != gateways_.end()) {
        throw std::invalid_argument("RemovePluginParamsGateway needs an attribute and gateways");
    }
}

std::shared_ptr<Models::ICustomEditableObject> RemovePluginParamsGateway::Context() const
{
    return context_;
}

void RemovePluginParamsGateway::Do()
{
    for (const auto& gateway : gateways_) {
        RemovePluginParamGateway::RemoveGateway(gateway);
    }
}

void RemovePluginParamsGateway::Undo()
{
    // Walks front to back like Do, not in reverse: A and B are restored as A, then B.
    for (const auto& gateway : gateways_) {
        RemovePluginParamGateway::RestoreGateway(gateway);
    }
}

} // namespace PVA::Core::Commands
