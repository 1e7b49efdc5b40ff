/*
 * Applies the recorded shown/hidden flags to the entries of a filter's target panel. A filter
 * control leads to its target panel, the panel's children are narrowed to ready entries that
 * receive a filter, and each is hidden or shown by the application hash found in it. The flags are
 * held by reference and only read here; their owner changes them before calling in. The sorter
 * runs last, so it sees the new visibility.
 */
#include "runtime/clipboard/ClipboardFilteringAction.h"

#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "presentation/facades/EntityFacade.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"

namespace PVA::Clipboard {

using Core::Models::ControlModelExtensions;

ClipboardFilteringAction::ClipboardFilteringAction(const FilterState& state, Control::Dynamic::IClipboardControlsSorter& sorter,
                                                   IsReady isReady)
    : state_(state), sorter_(sorter), isReady_(std::move(isReady))
{
}

std::string ClipboardFilteringAction::StateKey(const ControlPtr& control)
{
    // A copy and its master give the same key, so a tap on a copied button reaches the flags that
    // are looked up by the cluster master's uid.
    const auto cloneable = !control ? nullptr : control->IsCloneable() ? control : control->GetParentCloneable();
    if (!cloneable) {
        return {};
    }
    return cloneable->MasterControl() ? cloneable->MasterControl()->Uid() : cloneable->Uid();
}

void ClipboardFilteringAction::ApplyFilterAction(const ControlPtr& filterControl)
{
    const auto filter = filterControl ? filterControl->Filter() : nullptr;
    if (!filter || !ControlModelExtensions::IsFilterControl(filterControl)) {
        return;
    }
    const auto targetPanel = filter->GetTargetPanel();
    if (!targetPanel) {
        return;
    }
    FilterHideAndShow(InitFilterData(targetPanel), targetPanel, filterControl);
    // This must follow the hiding and showing: ClipboardLayoutManager gives no cell to an entry
    // moved far away, so sorting earlier would lay out the previous selection.
    sorter_.SortClipboardControls(targetPanel, nullptr, nullptr);
}

std::vector<ClipboardFilteringAction::ControlPtr> ClipboardFilteringAction::InitFilterData(const ControlPtr& targetPanel) const
{
    std::vector<ControlPtr> entries;
    for (const auto& child : targetPanel->GetVisibleChildren()) {
        // The receiver may sit anywhere in the child's subtree, but the whole child is what gets
        // hidden or shown. Without a readiness lookup no child qualifies.
        bool receiver = false;
        for (const auto& control : child->GetChildrenAndSelfRecursive()) {
            receiver = receiver || (control->Filter() && control->Filter()->IsReceiverSelfOrInChildren());
        }
        if (receiver && isReady_ && isReady_(child)) {
            entries.push_back(child);
        }
    }
    return entries;
}

void ClipboardFilteringAction::FilterHideAndShow(const std::vector<ControlPtr>& entries, const ControlPtr& targetPanel,
                                                 const ControlPtr& filterControl) const
{
    const auto state = state_.find(StateKey(filterControl));
    if (state == state_.end()) {
        return;
    }
    // The panel's scroll goes back to its start before an entry comes or goes, so none is left
    // scrolled out of reach.
    const auto normalise = [&] {
        if (targetPanel->Facade()) {
            targetPanel->Facade()->NormalizeScrollPosition(targetPanel->ScrollOrientation());
        }
    };
    for (const auto& entry : entries) {
        const auto found = state->second.find(ControlModelExtensions::FindDynamicHashInSelfAndChildren(entry));
        // Only a recorded false hides. With flags {a: false}, an entry of a is hidden, while one
        // of b, which has no flag yet, is shown.
        const bool hide = found != state->second.end() && !found->second;
        const auto facade = std::dynamic_pointer_cast<GUI::EntityFacade>(entry->Facade());
        if (!facade) {
            continue;
        }
        // The scroll is reset only if the entry may really change. One that is already invisible
        // and far away is hidden again without a reset, as is a visible one in place that is shown
        // again, so repeated updates leave the user's scroll position alone.
        const bool shown = facade->IsVisible() || !facade->IsHiddenPositionFarAway();
        if (hide) {
            if (shown) {
                normalise();
            }
            facade->HideOptimized();
        } else {
            if (!facade->IsVisible() || facade->IsHiddenPositionFarAway()) {
                normalise();
            }
            facade->Show();
        }
    }
}

} // namespace PVA::Clipboard
