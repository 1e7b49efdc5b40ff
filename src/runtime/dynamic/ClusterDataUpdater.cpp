/*
 * Applies one received record to the cluster stored under its key and hands the outcome to the
 * cloner. The record is split into id lists, which drive the refresh of controls that already hold
 * an item, the deletions and the ids left to create. The steps share one static store and depend
 * on their order: the deletion step expects the cluster to exist, so creation runs before it, and
 * the cloner comes last because it needs the final lists.
 */
#include "runtime/dynamic/ClusterDataUpdater.h"

#include "engine/loop/CancellationSource.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "runtime/dynamic/CloneDynamicControlsData.h"
#include "runtime/dynamic/DynamicControlCloner.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlDeleteSystem.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/DynamicControlNetworkDataExtenstion.h"
#include "runtime/dynamic/ProcessedDynamicControlNetworkData.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

#include <algorithm>
#include <chrono>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;
using PVA::Core::Models::DynamicControlData;

namespace {

// Counted from the moment the update sets up the token, so a wait before the copying starts uses
// up the same allowance.
constexpr auto CloneJobLimit = std::chrono::milliseconds(30000);

DynamicControlDataStore& Store() { return DynamicControlDataProvider::Store(); }

} // namespace

ClusterDataUpdater::ClusterDataUpdater(DynamicControlDeleteSystem& deleteSystem, DynamicControlCloner& cloner)
    : dynamicControlDeleteSystem_(deleteSystem), cloner_(cloner)
{
}

void ClusterDataUpdater::TakeDataFromLoop(RecordPtr record)
{
    // Must come before the id lists are built: for a radio button master they are worked out from
    // the stored record after the merge, not from the new record alone.
    record = MergeWithOldData(std::move(record));
    auto processed = std::make_shared<ProcessedDynamicControlNetworkData>(record);
    CreateDynamicClusterAndMerge(record, *processed);
    ProcessDeletedControls(record->ClusterKey, *processed);

    CloneDynamicControlsData data;
    data.DynamicNetworkData = record;
    data.ProcessedNetData = processed;
    data.Token = std::make_shared<engine::CancellationSource>();
    if (engine::Scheduler::Current()) {
        data.Token->CancelAfter(CloneJobLimit);
    }
    // Throws when the deletions emptied the cluster: the update ends here.
    data.Cluster = Store().GetCluster(record->ClusterKey);
    // data.Cluster already holds its own reference, so the cloner still gets the cluster after an
    // empty record has taken it out of the store.
    RemoveEmptyReceivedDataCluster(*record);
    cloner_.TryCloneControls(data);
}

ClusterDataUpdater::RecordPtr ClusterDataUpdater::MergeWithOldData(RecordPtr record)
{
    const auto cluster = Store().TryGetCluster(record->ClusterKey);
    // For other masters the new record stands as the whole list: a control whose id is absent from
    // it is deleted later in the same update.
    if (cluster && cluster->RawData && cluster->MasterControlModel() &&
        std::dynamic_pointer_cast<Core::Models::RadiobuttonModel>(cluster->MasterControlModel())) {
        DynamicControlNetworkDataExtenstion::MergeWith(*cluster->RawData, *record);
        return cluster->RawData;
    }
    return record;
}

void ClusterDataUpdater::CreateDynamicClusterAndMerge(const RecordPtr& record, ProcessedDynamicControlNetworkData& processed)
{
    if (!Store().HasCluster(record->ClusterKey)) {
        auto cluster = std::make_shared<DynamicControlCluster>(record->ClusterMasterModel);
        cluster->RawData = record;
        Store().AddCluster(record->ClusterKey, std::move(cluster));
        // A cluster made just now skips the refresh below, and the ids to create stay as the
        // processed data was built.
        return;
    }
    const auto cluster = Store().GetCluster(record->ClusterKey);
    if (cluster->RawData) {
        // On the radio button path the record already is RawData, and merging here would merge the
        // object into itself.
        if (cluster->RawData != record) {
            DynamicControlNetworkDataExtenstion::MergeWith(*cluster->RawData, *record);
        }
    } else {
        cluster->RawData = record;
    }
    // With ids 1, 2 and 3 in the record and controls holding 1 and 2, those two are refreshed in
    // place and only 3 is left to create.
    std::vector<std::string> newIds;
    for (const auto& id : processed.UniqDynamicIdsExcludingDeleted) {
        const auto control = cluster->GetControlByDataId(id);
        if (!control) {
            newIds.push_back(id);
            continue;
        }
        SetDynamicData(processed.ProcessedDynamicControlData.at(id), control);
    }
    processed.SetDynamicIdsToCreate(newIds);
}

void ClusterDataUpdater::SetDynamicData(const std::vector<ProcessedDynamicControlData>& entries, const std::shared_ptr<ControlModel>& control)
{
    // Each entry is matched to a control in this copy's subtree through the uid of its master; an
    // entry without a match or without data is skipped. The data is copied, so the control does
    // not share an object with the record.
    for (const auto& entry : entries) {
        const auto target = Core::Models::ControlModelExtensions::SearchInSelfOrChildrenByMasterUid(control, entry.TargetMasterControlUid);
        if (!target || !entry.DynamicControlData) {
            continue;
        }
        if (target->DynamicData()) {
            target->DynamicData()->MergeWith(DynamicControlData(*entry.DynamicControlData));
        } else {
            target->SetDynamicData(std::make_shared<DynamicControlData>(*entry.DynamicControlData));
        }
    }
}

void ClusterDataUpdater::ProcessDeletedControls(const std::string& key, const ProcessedDynamicControlNetworkData& processed)
{
    const auto cluster = Store().GetCluster(key);
    const auto& kept = processed.UniqDynamicIdsExcludingDeleted;
    // Controls holding 1, 2 and 3 against kept ids 1 and 3 lose the one holding 2. A control
    // without dynamic data is left alone.
    for (const auto& control : cluster->Controls()) {
        const auto& data = control->DynamicData();
        if (data && std::find(kept.begin(), kept.end(), data->Id()) == kept.end()) {
            dynamicControlDeleteSystem_.DeleteDynamicControl(key, control);
        }
    }
    for (const auto& id : processed.UniqDynamicIdsToDelete) {
        if (const auto control = cluster->GetControlByDataId(id)) {
            dynamicControlDeleteSystem_.DeleteDynamicControl(key, control);
        }
    }
}

void ClusterDataUpdater::RemoveEmptyReceivedDataCluster(const DynamicControlNetworkData& record)
{
    if (!record.IsDynamicIdsEmpty()) {
        return;
    }
    if (const auto cluster = Store().TryGetCluster(record.ClusterKey)) {
        // Raised before the removal, while the store still has the cluster under its key.
        UpdateDynamicControlEvent::Invoke({UpdateDynamicControlEvent::UpdateMode::Update, cluster});
        Store().RemoveCluster(record.ClusterKey);
    }
}

} // namespace PVA::Control::Dynamic
