/*
 * Sorts gateways into kinds from their record, their uid and their lifetime state, and finds those
 * that serve a control's context menu. The tests on a single gateway build on each other: IsNew
 * uses IsTmpUid, and DoesAttributeHaveExternalGateway uses IsRouteBearing. ContextMenuGateways
 * joins the gateway store with the menu items that the macrotype manager lists for the control's
 * type. IsExternalWidgetGatewayParamExists works on plain records passed in by the caller, not on
 * the store.
 */
#include "plugins/GatewayParamValidator.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace PVA::Network {

bool GatewayParamValidator::IsExternal(const GatewayParamItemWrapper* gateway) const
{
    // A null wrapper or one without a record counts as not external, so callers need no test of
    // their own.
    return gateway && gateway->GatewayItemPtr() && IsExternal(gateway->GatewayItem());
}

bool GatewayParamValidator::IsRouteBearing(const GatewayParamItemWrapper& gateway)
{
    // The context-menu test also runs for a wrapper without a record, so a false first half does
    // not settle the answer.
    return (gateway.GatewayItemPtr() && GatewayParamItemExtensions::IsExternal(gateway.GatewayItem())) ||
           GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(&gateway);
}

bool GatewayParamValidator::IsExternal(const NetworkCore::GatewayParamItem& gateway) const
{
    return GatewayParamItemExtensions::IsExternal(gateway);
}

bool GatewayParamValidator::IsTmpUid(const GatewayParamItemWrapper& gateway) const
{
    const auto& uid = gateway.GatewayItem().GatewayUId();
    // The mark counts anywhere in the uid and in lower case only: "tmp-4" and "a_tmp" are
    // temporary, "TMP-4" is not. A missing uid is not temporary.
    return uid && uid->find("tmp") != std::string::npos;
}

bool GatewayParamValidator::IsNew(const GatewayParamItemWrapper& gateway) const
{
    // A gateway with a permanent uid also counts as new while it is dirty.
    return IsTmpUid(gateway) || gateway.IsDirty();
}

bool GatewayParamValidator::IsTempCloned(const GatewayParamItemWrapper& gateway) const
{
    return gateway.EntityLifetimeState() == PVA::Core::Models::EntityLifetimeState::TemporaryCloned;
}

GatewayList GatewayParamValidator::ContextMenuGateways(const PVA::Core::Models::ControlModel& control) const
{
    const auto widget = control.GetParentWidget();
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    const auto entry = store.find(widget ? widget->Uid() : std::string());
    if (entry == store.end()) {
        return {};
    }
    // A slave without a master falls back to its own uid, so MasterControl is not dereferenced
    // when null.
    const bool slave = control.ControlRole() == PVA::Control::Dynamic::ControlRole::Slave && control.MasterControl();
    const auto& owner = slave ? control.MasterControl()->Uid() : control.Uid();
    const auto* manager = ControlMacrotypeManager::Instance();
    // Without a manager the item list is empty, nothing matches and the result is empty.
    const auto items = manager ? manager->GetControlContextMenuListItems(control.GetControlType()) : std::vector<std::string>{};
    GatewayList selected;
    std::copy_if(entry->second.begin(), entry->second.end(), std::back_inserter(selected), [&](const auto& gateway) {
        if (gateway->GatewayItem().ControlUId().value_or("") != owner) {
            return false;
        }
        const auto uid = gateway->ControlParamUid();
        return std::any_of(items.begin(), items.end(), [&](const std::string& item) {
            // Exact comparison with the item or one of its three suffixed forms: item "m1" takes
            // "m1" and "m1_ca" but not "m10" or "m1_x".
            return uid == item || uid == item + "_ca" || uid == item + "_ic" || uid == item + "_ac";
        });
    });
    return selected;
}

bool GatewayParamValidator::HasContextMenuGateways(const PVA::Core::Models::ControlModel& control) const
{
    // Builds the whole list to answer; a caller that also needs the gateways should call
    // ContextMenuGateways once.
    return !ContextMenuGateways(control).empty();
}

bool GatewayParamValidator::DoesAttributeHaveExternalGateway(const PVA::Core::Models::IAttribute& attribute) const
{
    const auto gateway = GatewayParamItemWrapperDistributor::GetGatewayParam(&attribute);
    return gateway && gateway->GatewayItemPtr() && IsRouteBearing(*gateway);
}

bool GatewayParamValidator::IsExternalWidgetGatewayParamExists(const std::vector<NetworkCore::GatewayParamItem>& gateways,
                                                               const PVA::Core::Models::IAttribute& attribute) const
{
    // Returns before the macrotype lookup, so an attribute without an entry does not throw when
    // the list is empty.
    if (gateways.empty()) {
        return false;
    }
    const auto* manager = ControlMacrotypeManager::Instance();
    const auto entry = manager ? manager->GetPropertyData(attribute) : std::nullopt;
    // A missing manager ends here too, as it leaves the entry empty.
    if (!entry) {
        throw std::invalid_argument("No macrotype entry for the widget attribute \"" + attribute.Uid() + "\"");
    }
    const auto& uid = entry->ControlParamUID;
    return std::any_of(gateways.begin(), gateways.end(), [&](const NetworkCore::GatewayParamItem& record) {
        // The uid may stand on either side of the record, so both are compared.
        const bool sameUid = record.OControlParamUId().value_or("") == uid || record.IControlParamUId().value_or("") == uid;
        const bool routeBearing = GatewayParamItemExtensions::IsExternal(record) || GatewayParamItemExtensions::IsGatewayForContextMenu(record);
        // All three conditions must hold in the same record. The empty control uid keeps out
        // records that belong to a control inside the widget.
        return sameUid && routeBearing && record.ControlUId().value_or("").empty();
    });
}

} // namespace PVA::Network
