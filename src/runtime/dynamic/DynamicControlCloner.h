#pragma once

#include "runtime/dynamic/DynamicControlCloneJob.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Control::Dynamic {

class DynamicClusterLifeCycleHandler;
class DynamicControlCluster;
class IDynamicClusterLayout;
class ProcessedDynamicControlNetworkData;
struct CloneDynamicControlsData;

// After a cluster update: makes the missing copies of the master, gives every control of the
// cluster one item in item order, drops what found no control, writes the items into the
// attributes and announces the cluster.
class DynamicControlCloner {
public:
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
    using ClusterPtr = std::shared_ptr<DynamicControlCluster>;

    struct Jobs {
        engine::Scheduler* Scheduler = nullptr;
        PVA::GUI::ControlFacadeFactory* Facades = nullptr;
        DynamicControlCloneJob::Settings Settings;
    };

    DynamicControlCloner(DynamicClusterLifeCycleHandler& lifeCycleHandler, IDynamicClusterLayout& layout, Jobs jobs);

    void TryCloneControls(const CloneDynamicControlsData& data);
    bool IsNeedToCloneControls(const CloneDynamicControlsData& data) const;
    void CloneControls(const CloneDynamicControlsData& data);
    static std::int32_t GetCloneJobKey(const std::string& clusterKey, const std::vector<std::string>& uids);

    void OnCloneControlCompleted(const ProcessedDynamicControlNetworkData& processed, const ClusterPtr& cluster,
                                 const std::vector<ControlPtr>& controls);
    // A disposed control leaves its cluster (a live master never does).
    static void OnDynamicControlDisposedCallback(const ControlPtr& control);

private:
    void SetAsSingleJob(std::int32_t key, const std::shared_ptr<engine::CancellationSource>& token);
    void InitializeDynamicDataModels(const ClusterPtr& cluster, const ProcessedDynamicControlNetworkData& processed,
                                     const std::vector<ControlPtr>& controls);
    static void RemoveMissingDataFromCluster(DynamicControlCluster& cluster);
    static void DeleteControlWithNoDynamicData(DynamicControlCluster& cluster);
    void RefreshParentOf(const ClusterPtr& cluster);
    void RefreshScrollPanel(const ControlPtr& parent);

    DynamicClusterLifeCycleHandler& dynamicClusterLifeCycleHandler_;
    IDynamicClusterLayout& layout_;
    Jobs jobs_;
    std::map<std::int32_t, std::shared_ptr<engine::CancellationSource>> cloneJobs_;
};

} // namespace PVA::Control::Dynamic
