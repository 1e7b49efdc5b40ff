#include "plugins/routes/GatewaySignals.h"

#include "foundation/view/IPVAController.h"
#include "link/info/GatewayParamItem.h"
#include "link/session/IProtocol.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/NetworkController.h"

namespace PVA::Services {

GatewaySignals::GatewaySignals(ProtocolSource protocol, ActiveUidsSource activeUids)
    : protocol_(std::move(protocol)), activeUids_(std::move(activeUids))
{
}

GatewaySignals GatewaySignals::FromApp()
{
    return GatewaySignals(
        [] {
            const auto* controller = PVA::Network::NetworkController::Instance();
            return controller ? controller->Protocol() : nullptr;
        },
        []() -> std::optional<Uids> {
            const auto layout = PVA::Core::Controllers::IPVAController::GetActiveLayout();
            const auto widget = layout ? layout->GetActiveWidget() : nullptr;
            if (!widget) {
                return std::nullopt;
            }
            return Uids{widget->Uid(), layout->Uid()};
        });
}

std::optional<std::pair<NetworkCore::IProtocol*, GatewaySignals::Uids>> GatewaySignals::Target(const std::optional<Uids>& given) const
{
    auto* protocol = protocol_ ? protocol_() : nullptr;
    if (!protocol) {
        return std::nullopt;
    }
    auto uids = given ? given : (activeUids_ ? activeUids_() : std::nullopt);
    if (!uids) {
        return std::nullopt;
    }
    return std::make_pair(protocol, std::move(*uids));
}

bool GatewaySignals::SendCreate(const NetworkCore::GatewayParamItem& record) const
{
    const auto target = Target(std::nullopt);
    if (target) {
        target->first->SendRouteActionRequestCreate(record.GatewayUId().value_or(""), target->second.WidgetUid, target->second.LayoutUid, record);
    }
    return target.has_value();
}

bool GatewaySignals::SendEnable(const std::string& gatewayUid, const std::optional<Uids>& uids) const
{
    const auto target = Target(uids);
    if (target) {
        target->first->SendRouteActionRequestEnable(gatewayUid, target->second.WidgetUid, target->second.LayoutUid);
    }
    return target.has_value();
}

bool GatewaySignals::SendDisable(const std::string& gatewayUid, const std::optional<Uids>& uids) const
{
    const auto target = Target(uids);
    if (target) {
        target->first->SendRouteActionRequestDisable(gatewayUid, target->second.WidgetUid, target->second.LayoutUid);
    }
    return target.has_value();
}

bool GatewaySignals::SendDelete(const std::string& gatewayUid) const
{
    const auto target = Target(std::nullopt);
    if (target) {
        target->first->SendRouteActionRequestDelete(gatewayUid, target->second.WidgetUid, target->second.LayoutUid);
    }
    return target.has_value();
}

} // namespace PVA::Services
