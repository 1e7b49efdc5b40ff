/*
 * Keeps two static maps from widget uid to gateways: the live ones and those waiting for deletion
 * on the desktop. Adding a gateway stores it live, raises an event if it bears a route and takes
 * it out of the pending list; RemoveGatewayParam takes it out of the live list, raises an event
 * and queues it. Additions are filed under the uid passed in, while RemoveGatewayParam and
 * RemoveGatewayParamLocal look under the widget uid in the record, so the two must agree for a
 * gateway to be found again. Nothing here locks.
 */
#include "plugins/GatewayParamItemWrapperCollection.h"

#include "network/events/NetworkEvents.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace PVA::Network {

namespace {

// A static inside the function is built on first use, so the store is ready even for code that
// runs during static initialisation.
GatewayMap& Live()
{
    static GatewayMap map;
    return map;
}

GatewayMap& Pending()
{
    static GatewayMap map;
    return map;
}

// A record without a widget uid is filed under the empty key.
std::string WidgetUidOf(const GatewayParamItemWrapper& gateway)
{
    return gateway.GatewayItem().WidgetUId().value_or("");
}

// Removes the first entry equal to the gateway (same non-empty uid); false when there is none.
bool RemoveEqual(GatewayList& list, const GatewayParamItemWrapper& gateway)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) { return gateway.Equals(each.get()); });
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

// Takes out at most two equal entries, and looks for the second only if there was a first.
void RemoveEqualTwice(GatewayList& list, const GatewayParamItemWrapper& gateway)
{
    if (RemoveEqual(list, gateway)) {
        RemoveEqual(list, gateway);
    }
}

// The event is chosen by the kind of gateway, widget property or control, and is raised even if
// the caller found nothing to remove from the live list.
void RaiseRemoved(const std::shared_ptr<GatewayParamItemWrapper>& param)
{
    if (GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(*param)) {
        PVA::Core::Signals::OnGatewayRemovedFromWidget::Invoke(param);
    } else {
        PVA::Core::Signals::OnGatewayRemovedFromControl::Invoke(param);
    }
}

} // namespace

const GatewayMap& GatewayParamItemWrapperCollection::GatewayParams()
{
    return Live();
}

GatewayMap& GatewayParamItemWrapperCollection::GatewayParamsToRemove()
{
    return Pending();
}

void GatewayParamItemWrapperCollection::AddGatewayParam(const std::string& widgetUid, const std::shared_ptr<GatewayParamItemWrapper>& param)
{
    ReplaceOrAddGatewayParams(widgetUid, {param});
}

// Example: the list holds A, B, C and the call brings B1, D, B2, where B1 and B2 have B's uid. B1
// replaces B at place 1 and goes to place 3, D goes to 4, and B2 replaces B1 and goes to 5. After
// compaction the list is A, C, D, B2. The events are raised for B1 as well.
void GatewayParamItemWrapperCollection::ReplaceOrAddGatewayParams(const std::string& widgetUid, const GatewayList& params)
{
    // Nothing to add makes no entry for the widget.
    if (params.empty()) {
        return;
    }
    auto& list = Live()[widgetUid];
    // The places of each uid in list order: an add replaces the first and its own place goes last.
    std::unordered_map<NetworkCore::InfoText, std::deque<std::size_t>> places;
    // An absent uid counts as a key here too, unlike in Equals, which needs a non-empty one.
    for (std::size_t i = 0; i < list.size(); ++i) {
        places[list[i]->GatewayItem().GatewayUId()].push_back(i);
    }
    std::vector<bool> replaced(list.size(), false);
    for (const auto& param : params) {
        auto& same = places[param->GatewayItem().GatewayUId()];
        if (!same.empty()) {
            // The newcomer takes over the flag of the gateway it replaces, so sending a gateway
            // again does not switch it on or off. With no predecessor it keeps its own flag.
            if (list[same.front()]->IsEnabled()) {
                param->Enable();
            } else {
                param->Disable();
            }
            replaced[same.front()] = true;
            same.pop_front();
        }
        // The size before the append is the newcomer's place. The flags in replaced must grow
        // together with the list, because the compaction below reads both with one index.
        same.push_back(list.size());
        list.push_back(param);
        replaced.push_back(false);
    }
    // Closes the gaps in one pass and keeps the order. Until the first gap both indexes are equal,
    // and a shared_ptr moved onto itself keeps its pointer.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!replaced[i]) {
            list[kept++] = std::move(list[i]);
        }
    }
    list.resize(kept);
    for (const auto& param : params) {
        if (GatewayParamValidator::IsRouteBearing(*param)) {
            if (GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(*param)) {
                PVA::Core::Signals::OnGatewayAddedToWidget::Invoke(param);
            } else {
                PVA::Core::Signals::OnGatewayAddedToControl::Invoke(param);
            }
        }
        // A gateway that is live again must not stay queued for deletion. This uses the record's
        // widget uid, not the parameter, and makes an empty pending entry if there was none.
        RemoveEqualTwice(Pending()[WidgetUidOf(*param)], *param);
    }
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperCollection::AddGatewayParamForContextMenu(
    const std::shared_ptr<GatewayParamItemWrapper>& gateway, bool deleteExisting)
{
    std::shared_ptr<GatewayParamItemWrapper> existingRemoved;
    const auto widgetUid = WidgetUidOf(*gateway);
    if (deleteExisting) {
        if (const auto entry = Live().find(widgetUid); entry != Live().end()) {
            const auto& item = gateway->GatewayItem();
            // The match is by control, control param, direction and value type, not by gateway
            // uid. It therefore finds a predecessor with a different uid, which the replacement by
            // uid in AddGatewayParam would leave in place.
            const auto found = std::find_if(entry->second.begin(), entry->second.end(), [&](const auto& each) {
                return each->GatewayItem().ControlUId() == item.ControlUId() && each->ControlParamUid() == gateway->ControlParamUid() &&
                       each->Direction() == gateway->Direction() && each->PluginParamValueType() == gateway->PluginParamValueType();
            });
            if (found != entry->second.end()) {
                // The copy must be taken before the removal: RemoveGatewayParam works through a
                // reference, and the list element found here is erased on the way.
                existingRemoved = *found;
                RemoveGatewayParam(existingRemoved);
            }
        }
    }
    AddGatewayParam(widgetUid, gateway);
    return existingRemoved;
}

// Stores the list as given, without events, without replacing equal uids and without touching the
// pending map. An entry with an empty list also counts as existing.
void GatewayParamItemWrapperCollection::AddGatewayParams(const std::string& widgetUid, const GatewayList& gateways)
{
    if (Live().contains(widgetUid)) {
        throw std::invalid_argument("The gateway store already has an entry for the widget \"" + widgetUid + "\"");
    }
    Live().emplace(widgetUid, gateways);
}

void GatewayParamItemWrapperCollection::MoveGatewayParams(const std::string& oldUid, const std::string& newUid)
{
    const auto found = Live().find(oldUid);
    if (found == Live().end() || oldUid == newUid) {
        return;
    }
    // The list is moved out first because erasing the entry destroys it.
    auto moved = std::move(found->second);
    Live().erase(found);
    auto& target = Live()[newUid];
    for (const auto& gateway : moved) {
        // A record still naming the old widget would later be removed from the wrong entry.
        gateway->GatewayItem().SetWidgetUId(newUid);
        const auto uid = gateway->GatewayItem().GatewayUId();
        const auto same = std::find_if(target.begin(), target.end(), [&](const auto& each) { return each->GatewayItem().GatewayUId() == uid; });
        // A gateway of the same uid is replaced at its place and the moved one keeps its own
        // enabled flag, whereas ReplaceOrAddGatewayParams appends and carries the old flag over.
        if (same != target.end()) {
            *same = gateway;
        } else {
            target.push_back(gateway);
        }
    }
}

// Handlers of the event run when the gateway has left the live list but is not yet in the pending
// one.
void GatewayParamItemWrapperCollection::RemoveGatewayParam(const std::shared_ptr<GatewayParamItemWrapper>& param)
{
    const auto widgetUid = WidgetUidOf(*param);
    RemoveEqualTwice(Live()[widgetUid], *param);
    RaiseRemoved(param);
    Pending()[widgetUid].push_back(param);
}

void GatewayParamItemWrapperCollection::RemoveGatewayParamLocal(const std::shared_ptr<GatewayParamItemWrapper>& param)
{
    RemoveEqual(Live()[WidgetUidOf(*param)], *param);
    RaiseRemoved(param);
}

// Drops the first match in each list. Only list elements are erased, never map entries, so the
// loop over the map stays valid; a list may be left empty.
void GatewayParamItemWrapperCollection::RemoveGatewayPermanent(const std::string& gatewayUid)
{
    for (auto* map : {&Live(), &Pending()}) {
        for (auto& [widget, list] : *map) {
            const auto it = std::find_if(list.begin(), list.end(),
                                         [&](const auto& each) { return each->GatewayItem().GatewayUId() == gatewayUid; });
            if (it != list.end()) {
                list.erase(it);
            }
        }
    }
}

// Empties the list but keeps the entry, while RemoveGatewaysFromParams drops the entry itself.
void GatewayParamItemWrapperCollection::RemoveGatewaysFromParamsToRemove(const std::string& widgetUid)
{
    if (const auto entry = Pending().find(widgetUid); entry != Pending().end()) {
        entry->second.clear();
    }
}

void GatewayParamItemWrapperCollection::RemoveGatewaysFromParams(const std::string& widgetUid)
{
    Live().erase(widgetUid);
}

void GatewayParamItemWrapperCollection::ClearGatewayParams()
{
    Live().clear();
}

void GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove()
{
    Pending().clear();
}

} // namespace PVA::Network
