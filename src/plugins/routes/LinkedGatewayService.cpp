#include "plugins/routes/LinkedGatewayService.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

namespace PVA::Services {

std::shared_ptr<PVA::Network::GatewayParamItemWrapper> LinkedGatewayService::FindGatewayForLink(const LinkedParamData* link) const
{
    if (!link) {
        return nullptr;
    }
    const auto& store = PVA::Network::GatewayParamItemWrapperCollection::GatewayParams();
    const auto entry = store.find(link->WidgetUid);
    if (entry == store.end()) {
        return nullptr;
    }
    for (const auto& gateway : entry->second) {
        const auto& record = gateway->GatewayItem();
        const bool sameTypes = gateway->PropertyType == link->PropertyType && gateway->AttributeType == link->AttributeType &&
                               gateway->ActionType == link->ActionType;
        const auto controlUid = record.ControlUId().value_or("");
        const bool sameOwner = link->ControlUid.empty() ? controlUid.empty() && record.WidgetUId().value_or("") == link->WidgetUid
                                                        : controlUid == link->ControlUid;
        if (sameTypes && sameOwner) {
            return gateway;
        }
    }
    return nullptr;
}

void LinkedGatewayService::EnableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const
{
    const auto gateway = FindGatewayForLink(link);
    if (!gateway) {
        if (link) {
            MerrowinLab::Utils::AppLogger::PrintError("Couldn't find gateway for pluginLink: WidgetUid - " + link->WidgetUid + ", ControlUid - " +
                                                      link->ControlUid + ", PropertyType - " + PVA::Core::Models::EnumText(link->PropertyType) +
                                                      ", AttributeType - " + PVA::Core::Models::EnumText(link->AttributeType));
        }
        return;
    }
    if (gateway->IsInitialized && !gateway->IsEnabled() &&
        signals_.SendEnable(gateway->GatewayItem().GatewayUId().value_or(""), GatewaySignals::Uids{widgetUid, layoutUid})) {
        gateway->Enable();
    }
}

void LinkedGatewayService::DisableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const
{
    const auto gateway = FindGatewayForLink(link);
    if (gateway && gateway->IsInitialized && gateway->IsEnabled() &&
        signals_.SendDisable(gateway->GatewayItem().GatewayUId().value_or(""), GatewaySignals::Uids{widgetUid, layoutUid})) {
        gateway->Disable();
    }
}

} // namespace PVA::Services
