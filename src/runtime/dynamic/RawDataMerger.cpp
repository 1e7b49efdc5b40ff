#include "runtime/dynamic/RawDataMerger.h"

#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"
#include "runtime/clipboard/ClipboardLayoutManager.h"
#include "runtime/dynamic/ClusterDataUpdater.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/DynamicControlNetworkDataExtenstion.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"

#include <exception>
#include <vector>

namespace PVA::Control::Dynamic {

using MerrowinLab::Utils::AppLogger;

namespace {

bool CanPass(const DynamicControlNetworkData& record)
{
    return !record.ClusterKey.empty() && record.ClusterMasterModel && record.ClusterMasterModel->CanClone();
}

} // namespace

RawDataMerger::RawDataMerger(engine::Scheduler& scheduler, ClusterDataUpdater& updater, DynamicControlRawDataStorage& storage)
    : clusterDataUpdater_(updater), dynamicControlRawDataStorage_(storage), job_(scheduler.OnUpdate([this] { MainMergeLoop(); }))
{
}

void RawDataMerger::MainMergeLoop()
{
    TryMergeInDynamicNetworkData();
    TryPassOutClusterData();
    IncrementMergeTimer();
}

void RawDataMerger::TryMergeInDynamicNetworkData()
{
    std::shared_ptr<DynamicControlNetworkData> record;
    if (!dynamicControlRawDataStorage_.TryGetDataFromRawQueue(record)) {
        return;
    }
    const auto waiting = bag_.find(record->ClusterKey);
    if (waiting == bag_.end()) {
        bag_.emplace(record->ClusterKey, record);
    } else {
        try {
            DynamicControlNetworkDataExtenstion::MergeWith(*waiting->second, *record);
        } catch (const std::exception& error) {
            AppLogger::PrintError("Dynamic data of cluster \"" + record->ClusterKey + "\" could not be merged and is dropped: " + error.what());
        }
    }
    // The record as it came, not the merged one: the clipboard history is each push's whole list.
    Clipboard::ClipboardLayoutManager::CacheClipboardData(record->DynamicData, record->NetworkData);
}

void RawDataMerger::TryPassOutClusterData()
{
    std::vector<std::shared_ptr<DynamicControlNetworkData>> ready;
    for (auto it = bag_.begin(); it != bag_.end();) {
        const auto& record = it->second;
        if (record->MergeFramesTimer < MERGE_TIMEOUT_FRAMES) {
            ++it;
            continue;
        }
        if (CanPass(*record)) {
            ready.push_back(record);
        } else {
            // Nothing would ever take it: its master is gone or not cloneable.
            AppLogger::PrintWarning("Dynamic data of \"" + record->ClusterKey + "\" is dropped: its control is not cloneable.");
        }
        it = bag_.erase(it);
    }
    for (const auto& record : ready) {
        try {
            clusterDataUpdater_.TakeDataFromLoop(record);
        } catch (const std::exception& error) {
            AppLogger::PrintError("The update of dynamic cluster \"" + record->ClusterKey + "\" failed and its data is dropped: " + error.what());
        }
    }
}

void RawDataMerger::IncrementMergeTimer()
{
    for (auto& [key, record] : bag_) {
        record->MergeFramesTimer += 1.0F;
    }
}

} // namespace PVA::Control::Dynamic
