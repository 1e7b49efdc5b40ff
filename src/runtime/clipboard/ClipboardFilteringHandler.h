#pragma once

#include "engine/reactive/Disposable.h"
#include "runtime/clipboard/ClipboardFilteringAction.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::Control::Dynamic {
class DynamicControlCluster;
} // namespace PVA::Control::Dynamic

namespace PVA::Clipboard {

// Keeps the shown/hidden flag per source application of the clipboard history: a tap on an
// application's filter button flips it (the first tap hides), and every update of the button
// cluster drops the applications gone, marks the buttons and filters the entries again.
class ClipboardFilteringHandler {
public:
    using ControlPtr = ClipboardFilteringAction::ControlPtr;
    using FilterState = ClipboardFilteringAction::FilterState;
    struct Lookups {
        std::function<bool()> IsViewMode;
        // The control belongs to a dynamic cluster that is ready.
        std::function<bool(const ControlPtr&)> IsReady;
    };

    ClipboardFilteringHandler(Control::Dynamic::IClipboardControlsSorter& sorter, Lookups lookups);

    // In view mode: the control itself or its first descendant that is a filter control of a
    // ready cluster.
    ControlPtr TryGetFilterControl(const ControlPtr& control) const;
    // Throws DynamicControlException when the filter control has no item.
    void SetState(const ControlPtr& filterControl);
    void UpdateFilterSelection(const Control::Dynamic::DynamicControlCluster& cluster) const;
    void CheckStateConsistency(const Control::Dynamic::DynamicControlCluster& cluster);
    const FilterState& State() const { return hashFilterState_; }

private:
    void OnControlClicked(const ControlPtr& control);
    void OnDynamicControlUpdated(const std::shared_ptr<Control::Dynamic::DynamicControlCluster>& cluster);

    Lookups lookups_;
    FilterState hashFilterState_;
    ClipboardFilteringAction clipboardFilteringAction_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Clipboard
