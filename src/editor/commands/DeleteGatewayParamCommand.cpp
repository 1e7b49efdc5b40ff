/*
 * Takes a fixed list of gateways out of the shared collection and adds the same objects back on
 * undo.
 */
#include "editor/commands/DeleteGatewayParamCommand.h"

#include "plugins/GatewayParamItemWrapper.h"

namespace PVA::Core::Commands {

using PVA::Network::GatewayParamItemWrapperCollection;

void DeleteGatewayParamCommand::Do()
{
    for (const auto& gateway : gateways_) {
        GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
    }
}

void DeleteGatewayParamCommand::Undo()
{
    for (const auto& gateway : gateways_) {
        // A gateway without a widget uid is filed under an empty key and not skipped.
        GatewayParamItemWrapperCollection::AddGatewayParam(gateway->GatewayItem().WidgetUId().value_or(std::string()), gateway);
    }
}

} // namespace PVA::Core::Commands
