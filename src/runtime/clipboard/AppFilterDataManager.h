#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {
class DynamicControlCluster;
class DynamicControlRawDataStorage;
} // namespace PVA::Control::Dynamic

namespace PVA::Clipboard {

// After every update of a list of clipboard entries, rebuilds the filter panel's buttons: one
// dynamic item per distinct source application, queued for the panel's cloneable button.
class AppFilterDataManager {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    using ClusterPtr = std::shared_ptr<Control::Dynamic::DynamicControlCluster>;
    using ItemPtr = std::shared_ptr<Core::Models::DynamicControlData>;
    using RemoveClusterData = std::function<void(const ClusterPtr&)>;

    static constexpr const char* TargetNotFound = "[CreateClipboardAppFilterCluster] - target control not found!";

    AppFilterDataManager(Control::Dynamic::DynamicControlRawDataStorage& storage, RemoveClusterData removeClusterData);

    void CreateClipboardAppFilterCluster(const ClusterPtr& cluster);
    // One item per distinct application hash of the entries, ids "1", "2", ... in the order of
    // first appearance; the hash is written to the entries' filters and items on the way. Empty
    // when the generation fails.
    static std::vector<ItemPtr> GenerateDynamicFilterData(const Control::Dynamic::DynamicControlCluster& cluster,
                                                          const std::string& targetControlUid);
    void DisposeOldFilterCluster(const ClusterPtr& cluster) const;
    // Deletes the panel's copies and hides its masters.
    static void CleanUpFilterControls(const ControlPtr& filterPanel);

private:
    static ControlPtr FindFilterButton(const ControlPtr& master);

    Control::Dynamic::DynamicControlRawDataStorage& storage_;
    RemoveClusterData removeClusterData_;
    engine::Subscription updates_;
};

} // namespace PVA::Clipboard
