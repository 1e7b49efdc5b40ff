#pragma once

#include "engine/reactive/Disposable.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Network {
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Control::Dynamic {
class IDynamicClusterLayout;
} // namespace PVA::Control::Dynamic

namespace PVA::Clipboard {

// Picks the clipboard history out of the desktop's dynamic data pushes and announces it, and lays
// the entries of a dynamic list out in the order of their item numbers whenever a cluster changes
// or a dynamic parent's inner size does.
class ClipboardLayoutManager final : public Control::Dynamic::IClipboardControlsSorter {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    using DynamicData = std::map<std::string, std::vector<std::shared_ptr<Core::Models::DynamicControlData>>>;

    explicit ClipboardLayoutManager(Control::Dynamic::IDynamicClusterLayout& layout);

    // A non-empty list under the clipboard key is received, an empty one clears; other keys are not
    // the clipboard's.
    static void CacheClipboardData(const DynamicData& data, const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& networkData);

    // Lays the parent's shown children out by item number; entries the filter moved out of sight
    // take no cell. The cluster's last control is not deleted here: that would drop a kept item
    // whenever the master's own item goes.
    void SortClipboardControls(const ControlPtr& parent, const ControlPtr& control,
                               const std::shared_ptr<Control::Dynamic::DynamicControlCluster>& cluster) override;

    // The number of the control's item id (0 without one).
    static int OrderFunction(const ControlPtr& control);
    static int OrderFunction(const std::string& dataId);
    // Some plugin link of the control belongs to the clipboard plugin.
    static bool HasClipboardLinks(const ControlPtr& control);

private:
    static void InvokeReceiveClipboardEvents(const DynamicData& data,
                                             const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& networkData);

    Control::Dynamic::IDynamicClusterLayout& layout_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Clipboard
