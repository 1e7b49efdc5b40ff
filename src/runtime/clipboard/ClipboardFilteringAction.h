#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {
class IClipboardControlsSorter;
} // namespace PVA::Control::Dynamic

namespace PVA::Clipboard {

// Hides the entries of the applications switched off, shows the others and lays the entries out
// again.
class ClipboardFilteringAction {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    // Per filter-button cluster master uid: application hash -> shown.
    using FilterState = std::map<std::string, std::map<std::string, bool>>;
    using IsReady = std::function<bool(const ControlPtr&)>;

    ClipboardFilteringAction(const FilterState& state, Control::Dynamic::IClipboardControlsSorter& sorter, IsReady isReady);

    void ApplyFilterAction(const ControlPtr& filterControl);

    // The uid of the master of the control's cloneable (itself or its nearest cloneable ancestor);
    // empty without one.
    static std::string StateKey(const ControlPtr& control);

private:
    std::vector<ControlPtr> InitFilterData(const ControlPtr& targetPanel) const;
    void FilterHideAndShow(const std::vector<ControlPtr>& entries, const ControlPtr& targetPanel, const ControlPtr& filterControl) const;

    const FilterState& state_;
    Control::Dynamic::IClipboardControlsSorter& sorter_;
    IsReady isReady_;
};

} // namespace PVA::Clipboard
