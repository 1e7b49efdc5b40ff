/*
 * Turns taps on filter buttons and updates of button clusters into hidden and shown clipboard
 * entries. Both paths first resolve a ready filter control in view mode, then bring the flags up
 * to date, redraw the button borders and let the filtering action apply the flags to the target
 * panel. The flags live here, keyed by the cluster master's uid and then by application hash, and
 * the action reads the same map by reference. A tap flips one flag; a cluster update only removes
 * flags.
 */
#include "runtime/clipboard/ClipboardFilteringHandler.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlException.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

#include <set>

namespace PVA::Clipboard {

using Control::Dynamic::DynamicControlCluster;
using Control::Dynamic::UpdateDynamicControlEvent;
using Core::Models::ControlModelExtensions;

// The action keeps a reference to hashFilterState_, so the map has to be declared before it and
// outlive it. The readiness lookup is taken from the member lookups_, because the parameter has
// been moved from by then.
ClipboardFilteringHandler::ClipboardFilteringHandler(Control::Dynamic::IClipboardControlsSorter& sorter, Lookups lookups)
    : lookups_(std::move(lookups)), clipboardFilteringAction_(hashFilterState_, sorter, lookups_.IsReady)
{
    subscriptions_.Add(Core::Signals::ControlActionEvent::SubscribeToken(
        [this](const Core::Signals::ControlActionEventSignalData& data) { OnControlClicked(data.Control); }));
    subscriptions_.Add(UpdateDynamicControlEvent::SubscribeToken([this](const UpdateDynamicControlEvent::SignalData& data) {
        // A deleted cluster has no buttons left to mark, so deletions are passed over.
        if (data.Mode != UpdateDynamicControlEvent::UpdateMode::Delete) {
            OnDynamicControlUpdated(data.Cluster);
        }
    }));
}

ClipboardFilteringHandler::ControlPtr ClipboardFilteringHandler::TryGetFilterControl(const ControlPtr& control) const
{
    if (!control || !lookups_.IsViewMode || !lookups_.IsViewMode()) {
        return nullptr;
    }
    auto filter = ControlModelExtensions::TryGetFilterControl(control);
    // A missing lookup counts as a refusal, so without IsViewMode or IsReady neither taps nor
    // updates have an effect.
    return filter && lookups_.IsReady && lookups_.IsReady(filter) ? filter : nullptr;
}

void ClipboardFilteringHandler::SetState(const ControlPtr& filterControl)
{
    if (!filterControl->DynamicData()) {
        throw Control::Dynamic::DynamicControlException("Can't find dynamic data for filter control; Uid - " + filterControl->Uid());
    }
    const auto hash = ControlModelExtensions::FindDynamicHashInSelfAndChildren(filterControl);
    const auto key = ClipboardFilteringAction::StateKey(filterControl);
    // Without a cloneable around the control there is no cluster to file the flag under, so
    // nothing is recorded.
    if (key.empty()) {
        return;
    }
    // Absent counts as shown, so the first tap hides.
    auto& shown = hashFilterState_[key].try_emplace(hash, true).first->second;
    // For a hash not seen before, true is inserted and flipped to false, which hides its entries;
    // the second tap gives true and shows them again.
    shown = !shown;
}

void ClipboardFilteringHandler::UpdateFilterSelection(const DynamicControlCluster& cluster) const
{
    const auto& master = cluster.MasterControlModel();
    // The end iterator stands in for a missing master, so the check below covers both a null
    // master and a cluster that has no flags yet.
    const auto state = master ? hashFilterState_.find(master->Uid()) : hashFilterState_.end();
    if (!master || master->Uid().empty() || state == hashFilterState_.end()) {
        return;
    }
    for (const auto& button : cluster.Controls()) {
        const auto found = state->second.find(ControlModelExtensions::FindDynamicHashInSelfAndChildren(button));
        if (button->Facade()) {
            button->Facade()->EnableBorder(found != state->second.end() && found->second);
        }
    }
}

void ClipboardFilteringHandler::CheckStateConsistency(const DynamicControlCluster& cluster)
{
    const auto& master = cluster.MasterControlModel();
    const auto state = master ? hashFilterState_.find(master->Uid()) : hashFilterState_.end();
    if (state == hashFilterState_.end()) {
        return;
    }
    std::set<std::string> carried;
    for (const auto& button : cluster.Controls()) {
        carried.insert(ControlModelExtensions::FindDynamicHashInSelfAndChildren(button));
    }
    // With flags {a: false, b: true} and only a button for b left, a is dropped. Should a come
    // back later, it starts as shown and its next tap hides it.
    std::erase_if(state->second, [&](const auto& entry) { return !carried.contains(entry.first); });
}

void ClipboardFilteringHandler::OnControlClicked(const ControlPtr& control)
{
    const auto filterControl = TryGetFilterControl(control);
    if (!filterControl) {
        return;
    }
    // A fault here is logged: it must not reach the other handlers of the tap.
    try {
        SetState(filterControl);
    } catch (const Control::Dynamic::DynamicControlException& error) {
        MerrowinLab::Utils::AppLogger::PrintError(error.what());
        return;
    }
    // The borders need the whole cluster, but the filtering below does not, so it still runs when
    // the store has no cluster for the button.
    if (const auto cluster = Control::Dynamic::DynamicControlDataProvider::Store().GetDynamicClusterData(filterControl)) {
        UpdateFilterSelection(*cluster);
    }
    clipboardFilteringAction_.ApplyFilterAction(filterControl);
}

void ClipboardFilteringHandler::OnDynamicControlUpdated(const std::shared_ptr<DynamicControlCluster>& cluster)
{
    const auto filterControl = cluster ? TryGetFilterControl(cluster->MasterControlModel()) : nullptr;
    if (!filterControl) {
        return;
    }
    // Stale flags go first, so that both the borders and the filtering work from the hashes the
    // cluster still carries.
    CheckStateConsistency(*cluster);
    UpdateFilterSelection(*cluster);
    clipboardFilteringAction_.ApplyFilterAction(filterControl);
}

} // namespace PVA::Clipboard
