/*
 * Removes one gateway from the store and has its route disabled, and reverses both on undo. Do and
 * Undo delegate to two static steps that work on any gateway, so the command for several links can
 * reuse them. The command shares ownership of the wrapper, so the same object is still there to be
 * put back after it has left the store.
 */
#include "editor/commands/RemovePluginParamGateway.h"

#include "editor/commands/GatewayRouteRequests.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <stdexcept>

namespace PVA::Core::Commands {

using PVA::Network::GatewayParamItemWrapper;
using PVA::Network::GatewayParamItemWrapperCollection;

namespace {

// Returns null after logging when no route service is live; callers then skip the request but
// still change the local state.
GatewayRouteRequests* RouteRequests(const std::string& gatewayUid)
{
    auto* requests = GatewayRouteRequests::Instance();
    if (!requests) {
        MerrowinLab::Utils::AppLogger::PrintError("No route service: the desktop was not told about gateway " + gatewayUid);
    }
    return requests;
}

} // namespace

RemovePluginParamGateway::RemovePluginParamGateway(std::shared_ptr<Models::IAttribute> context,
                                                   std::shared_ptr<GatewayParamItemWrapper> gateway)
    : context_(std::move(context)), gateway_(std::move(gateway))
{
    if (!context_ || !gateway_) {
        throw std::invalid_argument("RemovePluginParamGateway needs an attribute and a gateway");
    }
}

std::shared_ptr<Models::ICustomEditableObject> RemovePluginParamGateway::Context() const
{
    return context_;
}

void RemovePluginParamGateway::Do()
{
    RemoveGateway(gateway_);
}

void RemovePluginParamGateway::Undo()
{
    RestoreGateway(gateway_);
}

void RemovePluginParamGateway::RemoveGateway(const std::shared_ptr<GatewayParamItemWrapper>& gateway)
{
    // A gateway without a uid is handled under an empty string rather than refused.
    const auto uid = gateway->GatewayItem().GatewayUId().value_or(std::string());
    if (auto* requests = RouteRequests(uid)) {
        requests->SendDisableGateway(uid);
    }
    gateway->Disable();
    GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
}

void RemovePluginParamGateway::RestoreGateway(const std::shared_ptr<GatewayParamItemWrapper>& gateway)
{
    const auto uid = gateway->GatewayItem().GatewayUId().value_or(std::string());
    if (auto* requests = RouteRequests(uid)) {
        requests->SendEnableGateway(uid);
    }
    gateway->Enable();
    // The store takes the widget's uid along with the gateway, read from the gateway's own item,
    // so nothing about its place has to be remembered at removal.
    GatewayParamItemWrapperCollection::AddGatewayParam(gateway->GatewayItem().WidgetUId().value_or(std::string()), gateway);
}

} // namespace PVA::Core::Commands
