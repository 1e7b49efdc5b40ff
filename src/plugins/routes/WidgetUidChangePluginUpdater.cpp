/*
 * Handles the event that gives a widget a new uid: it finds the gateways stored under the old uid,
 * pairs them with the new widget's records, requests enabling under the uids in those records, and
 * finally rekeys the store. The subscription made in the constructor drives it.
 */
#include "plugins/routes/WidgetUidChangePluginUpdater.h"

#include "model/events/LayoutEvents.h"
#include "link/info/GatewayParamItem.h"
#include "link/info/WidgetInfo.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <algorithm>

namespace PVA::Services {

WidgetUidChangePluginUpdater::WidgetUidChangePluginUpdater(const GatewaySignals& signals)
    : signals_(signals),
      subscription_(PVA::Core::Signals::WidgetUidChangedEvent::SubscribeToken(
          [this](const PVA::Core::Signals::WidgetUidChangedEventSignalData& data) { OnWidgetUidChanged(data); }))
{
}

void WidgetUidChangePluginUpdater::OnWidgetUidChanged(const PVA::Core::Signals::WidgetUidChangedEventSignalData& data) const
{
    using PVA::Network::GatewayParamItemWrapperCollection;
    // Without the new widget there are no records to pair with, and the gateways stay under the
    // old uid.
    if (!data.NewWidget) {
        return;
    }
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    const auto found = store.find(data.OldUid);
    if (found == store.end() || found->second.empty()) {
        return;
    }
    // The loop walks the stored list in place, so the move to the new uid has to wait until it
    // ends.
    for (const auto& gateway : found->second) {
        const auto& own = gateway->GatewayItem();
        const auto& records = data.NewWidget->GatewayParams();
        // The gateway uid is left out of the comparison, as the record found supplies it. Two
        // absent control uids compare equal, so gateways without a control can match too.
        const auto match = std::find_if(records.begin(), records.end(), [&](const NetworkCore::GatewayParamItem& each) {
            return each.ControlUId() == own.ControlUId() && each.IControlParamUId() == own.IControlParamUId() &&
                   each.OControlParamUId() == own.OControlParamUId() && each.GatewayServiceInCode() == own.GatewayServiceInCode() &&
                   each.GatewayServiceOutCode() == own.GatewayServiceOutCode();
        });
        if (match != records.end()) {
            // The wrapper gets its own copy of the record, and own is not read after this
            // replacement. A gateway without a match keeps its record and flag but still moves.
            gateway->UpdateGatewayParamItem(std::make_shared<NetworkCore::GatewayParamItem>(*match));
            if (signals_.SendEnable(match->GatewayUId().value_or(""))) {
                gateway->Enable();
            }
        }
    }
    // Merged into any entry the new uid already has, and every record repointed: a gateway
    // left naming the old widget would be lost to later removals.
    GatewayParamItemWrapperCollection::MoveGatewayParams(data.OldUid, data.NewUid);
}

} // namespace PVA::Services
