#pragma once

#include "engine/reactive/Disposable.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Control::Dynamic {

class ClusterDataUpdater;
class DynamicControlNetworkData;
class DynamicControlRawDataStorage;

// Once per frame: takes one raw record from the queue into a bag keyed by cluster, merging it
// with a waiting record of the same cluster, and passes each record that has waited the merge
// window on to the cluster update. A burst of pushes to one master thus gives one update.
class RawDataMerger {
public:
    using Bag = std::map<std::string, std::shared_ptr<DynamicControlNetworkData>>;

    static constexpr float MERGE_TIMEOUT_FRAMES = 10.0F;

    RawDataMerger(engine::Scheduler& scheduler, ClusterDataUpdater& updater, DynamicControlRawDataStorage& storage);

    // One frame's step; errors are logged, never thrown.
    void MainMergeLoop();
    const Bag& WaitingRecords() const { return bag_; }

private:
    void TryMergeInDynamicNetworkData();
    void TryPassOutClusterData();
    void IncrementMergeTimer();

    ClusterDataUpdater& clusterDataUpdater_;
    DynamicControlRawDataStorage& dynamicControlRawDataStorage_;
    Bag bag_;
    engine::Subscription job_;
};

} // namespace PVA::Control::Dynamic
