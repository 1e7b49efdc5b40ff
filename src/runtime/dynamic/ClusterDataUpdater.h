#pragma once

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

class DynamicControlCloner;
class DynamicControlDeleteSystem;
class DynamicControlNetworkData;
class ProcessedDynamicControlNetworkData;
struct ProcessedDynamicControlData;

// Turns a merged record into one cluster update: new, kept and deleted ids, the cluster made or
// merged, fresh data for the controls that hold an item, deletions, then the cloner.
class ClusterDataUpdater {
public:
    using RecordPtr = std::shared_ptr<DynamicControlNetworkData>;

    ClusterDataUpdater(DynamicControlDeleteSystem& deleteSystem, DynamicControlCloner& cloner);

    void TakeDataFromLoop(RecordPtr record);

    static void SetDynamicData(const std::vector<ProcessedDynamicControlData>& entries,
                               const std::shared_ptr<PVA::Core::Models::ControlModel>& control);

private:
    static RecordPtr MergeWithOldData(RecordPtr record);
    static void CreateDynamicClusterAndMerge(const RecordPtr& record, ProcessedDynamicControlNetworkData& processed);
    void ProcessDeletedControls(const std::string& key, const ProcessedDynamicControlNetworkData& processed);
    static void RemoveEmptyReceivedDataCluster(const DynamicControlNetworkData& record);

    DynamicControlDeleteSystem& dynamicControlDeleteSystem_;
    DynamicControlCloner& cloner_;
};

} // namespace PVA::Control::Dynamic
