/*
 * Carries a cluster through one data update. TryCloneControls either starts a
 * DynamicControlCloneJob for missing copies or goes on with the slaves already under the master's
 * parent, and both routes meet in OnCloneControlCompleted. That step assigns items to controls by
 * position, trims what found no partner on either side, writes the attributes and announces the
 * cluster. The cluster store is asked again at each stage, since a cluster can leave it while
 * copies are being made. cloneJobs_ keeps the latest cancellation token for each job key, so a new
 * job replaces an earlier one.
 */
#include "runtime/dynamic/DynamicControlCloner.h"

#include "engine/loop/CancellationSource.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/view/IApplicationController.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "runtime/dynamic/CloneDynamicControlsData.h"
#include "runtime/dynamic/ClusterDataUpdater.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlClusterExtensions.h"
#include "runtime/dynamic/DynamicControlDataModelParser.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlException.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/IDynamicClusterLayout.h"
#include "runtime/dynamic/IScrollPanelRefresher.h"
#include "runtime/dynamic/ProcessedDynamicControlNetworkData.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

#include <exception>
#include <functional>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;
using PVA::Core::Models::ControlModelExtensions;
using PVA::Core::Models::DynamicControlData;

namespace {

// Without an application controller the call does nothing, so callers must not count on the
// control being disposed afterwards.
void DeleteControl(const std::shared_ptr<ControlModel>& control)
{
    if (auto* application = Core::Controllers::IApplicationController::Instance()) {
        application->DeleteControl(control);
    }
}

// A null of the pointer type RefreshScrollPanel takes, used when a cluster has no master to ask
// for a parent.
const std::shared_ptr<ControlModel> NoParent;

} // namespace

// The handler and the layout are kept by reference, so both must outlive the cloner.
DynamicControlCloner::DynamicControlCloner(DynamicClusterLifeCycleHandler& lifeCycleHandler, IDynamicClusterLayout& layout, Jobs jobs)
    : dynamicClusterLifeCycleHandler_(lifeCycleHandler), layout_(layout), jobs_(std::move(jobs))
{
}

bool DynamicControlCloner::IsNeedToCloneControls(const CloneDynamicControlsData& data) const
{
    // The null checks come first because the later terms dereference both pointers. Copies are
    // wanted only while the cluster is short of controls: with 5 unique items and 3 members the
    // size test passes, with 5 members it fails and the update goes on with the controls at hand.
    return data.ProcessedNetData && data.Cluster && data.ProcessedNetData->CloneCount > 0 &&
           static_cast<int>(data.Cluster->Controls().size()) < data.ProcessedNetData->UniqDataCount &&
           DynamicControlDataProvider::Store().HasCluster(data.DynamicNetworkData->ClusterKey);
}

void DynamicControlCloner::TryCloneControls(const CloneDynamicControlsData& data)
{
    if (IsNeedToCloneControls(data)) {
        CloneControls(data);
        return;
    }
    // With nothing to clone, the live slaves under the master's parent are passed on as if just
    // made. AddControl ignores those already in the cluster, so only the others join.
    std::vector<ControlPtr> slaves;
    const auto& master = data.Cluster ? data.Cluster->MasterControlModel() : nullptr;
    if (const auto parent = master ? master->ParentControl() : nullptr) {
        for (const auto& child : parent->Children()) {
            // A copy disposed elsewhere may still be listed by its parent.
            if (child->ControlRole() == ControlRole::Slave && !child->IsDisposed()) {
                slaves.push_back(child);
            }
        }
    }
    if (data.ProcessedNetData) {
        OnCloneControlCompleted(*data.ProcessedNetData, data.Cluster, slaves);
    }
}

std::int32_t DynamicControlCloner::GetCloneJobKey(const std::string& clusterKey, const std::vector<std::string>& uids)
{
    const std::hash<std::string> hash;
    auto key = static_cast<std::uint32_t>(hash(clusterKey));
    for (const auto& uid : uids) {
        // XOR makes the key independent of the order of the uids, so the same set in another order
        // meets the same job. The key is good only within the running process, because std::hash
        // may give other values in the next run.
        key ^= static_cast<std::uint32_t>(hash(uid));
    }
    return static_cast<std::int32_t>(key);
}

void DynamicControlCloner::SetAsSingleJob(std::int32_t key, const std::shared_ptr<engine::CancellationSource>& token)
{
    // A key not seen before gets a null entry here, so there is nothing to cancel. An existing
    // token must be cancelled before it is replaced, as the map holds no other way to reach the
    // earlier job.
    auto& entry = cloneJobs_[key];
    if (entry) {
        entry->Cancel(DynamicControlCloneJob::CancelReasonToken);
    }
    entry = token;
}

void DynamicControlCloner::CloneControls(const CloneDynamicControlsData& data)
{
    const auto& record = *data.DynamicNetworkData;
    auto token = data.Token ? data.Token : std::make_shared<engine::CancellationSource>();
    // This comes before the scheduler check, so an earlier job under the key is cancelled even
    // when no new one can start.
    SetAsSingleJob(GetCloneJobKey(record.ClusterKey, record.DynamicControlUids), token);
    if (!jobs_.Scheduler) {
        return;
    }
    const auto processed = data.ProcessedNetData;
    // The callbacks capture this pointer by value, which keeps the cluster alive for them even if
    // the store drops it meanwhile.
    const auto cluster = data.Cluster;
    const auto refresh = [this, cluster] { RefreshParentOf(cluster); };
    // Only the first callback runs the completion step; the other two just refresh the scroll
    // panel around the master.
    auto job = std::make_shared<DynamicControlCloneJob>(
        *jobs_.Scheduler, jobs_.Facades, jobs_.Settings, record.ClusterMasterModel, processed->CloneCount, token,
        [this, processed, cluster](const std::vector<ControlPtr>& slaves) { OnCloneControlCompleted(*processed, cluster, slaves); },
        [refresh](const std::string&) { refresh(); }, refresh);
    job->Start();
}

void DynamicControlCloner::RefreshParentOf(const ClusterPtr& cluster)
{
    const auto& master = cluster ? cluster->MasterControlModel() : nullptr;
    RefreshScrollPanel(master ? master->ParentControl() : NoParent);
}

void DynamicControlCloner::RefreshScrollPanel(const ControlPtr& parent)
{
    if (jobs_.Settings.Refresher) {
        jobs_.Settings.Refresher->RefreshScrollPanel(parent);
    }
}

void DynamicControlCloner::OnCloneControlCompleted(const ProcessedDynamicControlNetworkData& processed, const ClusterPtr& cluster,
                                                   const std::vector<ControlPtr>& controls)
{
    // The cluster may have gone while its copies were being made. They would then belong to no
    // cluster, so they are deleted instead of being left in the model.
    if (!cluster || !DynamicControlDataProvider::Store().HasCluster(cluster->ClusterKey())) {
        for (const auto& control : controls) {
            DeleteControl(control);
        }
        return;
    }
    // The order matters: the two trimming steps judge by the dynamic data that the controls hold,
    // so the items must be assigned first. Attributes are written and the cluster is marked ready
    // before the event, so listeners meet a finished cluster.
    InitializeDynamicDataModels(cluster, processed, controls);
    RemoveMissingDataFromCluster(*cluster);
    DeleteControlWithNoDynamicData(*cluster);
    DynamicControlClusterExtensions::ApplyDynamicDataToAttributes(*cluster);
    cluster->DoneInitializing();
    UpdateDynamicControlEvent::Invoke({UpdateDynamicControlEvent::UpdateMode::Update, cluster});

    const auto& master = cluster->MasterControlModel();
    const auto radio = std::dynamic_pointer_cast<Core::Models::RadiobuttonModel>(master);
    // A radio button master that is not a preset stops here: its cluster is ready and announced,
    // but no panel is refreshed and no children are aligned.
    if (radio && !radio->IsPreset()) {
        return;
    }
    const auto parent = master ? master->ParentControl() : nullptr;
    RefreshScrollPanel(parent);
    layout_.AlignChildren(parent);
}

// Gives sorted id number i to member number i in joining order. With ids 3, 1, 2 sorted ascending,
// the master, being first, gets 1 and the copies get 2 and 3. A standard exception ends the
// assignment without reaching the caller, whose remaining steps still run.
void DynamicControlCloner::InitializeDynamicDataModels(const ClusterPtr& cluster, const ProcessedDynamicControlNetworkData& processed,
                                                       const std::vector<ControlPtr>& controls)
{
    const auto& key = cluster->ClusterKey();
    try {
        if (!DynamicControlDataProvider::Store().HasCluster(key) || cluster->IsDisposed()) {
            throw DynamicControlException("[InitializeDynamicDataModels] Cluster not found or disposed. ClusterKey - " + key + ".");
        }
        // The disposal hooks of the previous assignment end before new ones are made.
        dynamicClusterLifeCycleHandler_.CleanupAndDisposeLifecycleHooks(key);
        for (const auto& control : controls) {
            cluster->AddControl(control);
        }
        auto ids = processed.UniqDynamicIdsExcludingDeleted;
        DynamicControlDataModelParser::SortById(ids, processed.SortByIdAsc());
        const auto& master = cluster->MasterControlModel();
        if (const auto parent = master ? master->ParentControl() : nullptr) {
            parent->DynamicOrderChildByIdAscending = processed.SortByIdAsc();
        }
        const auto members = cluster->Controls();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // With 3 ids and 2 members, both members keep their items and the third id throws
            // here. RemoveMissingDataFromCluster then drops that id from the raw data, as no
            // control carries it.
            if (i >= members.size()) {
                throw DynamicControlException(
                    "[InitializeDynamicDataModels] Cluster control list count and data list items count mismatch. ClusterKey - " + key + ".");
            }
            const auto& control = members[i];
            // The id is set before the lookup, so a control whose id has no entries still carries
            // that id when the exception leaves the loop.
            control->SetDynamicData(std::make_shared<DynamicControlData>(ids[i], "", "", false));
            const auto entries = processed.ProcessedDynamicControlData.find(ids[i]);
            if (entries == processed.ProcessedDynamicControlData.end()) {
                throw DynamicControlException("[InitializeDynamicDataModels] No data for the id " + ids[i] + ". ClusterKey - " + key + ".");
            }
            ClusterDataUpdater::SetDynamicData(entries->second, control);
            // A control without a disposal event leaves the hook null, and the null is handed to
            // the handler all the same.
            std::shared_ptr<engine::IDisposable> hook;
            if (const auto& disposed = control->OnDisposed()) {
                hook = std::make_shared<engine::Subscription>(
                    // Static: the hook may outlive the cloner at shutdown.
                    disposed->Subscribe([](const auto& model) { OnDynamicControlDisposedCallback(std::dynamic_pointer_cast<ControlModel>(model)); }));
            }
            dynamicClusterLifeCycleHandler_.AddClusterHook(key, std::move(hook));
        }
    } catch (const std::exception&) {
        // The ids already given stay; the update goes on with trimming.
    }
}

void DynamicControlCloner::OnDynamicControlDisposedCallback(const ControlPtr& control)
{
    // The lookup goes through the store, so a cluster already removed from it is simply not
    // touched. A null control, as left by a failed cast in the hook, finds no cluster either.
    if (const auto cluster = DynamicControlDataProvider::Store().GetDynamicClusterData(control)) {
        cluster->RemoveControl(control);
    }
}

void DynamicControlCloner::RemoveMissingDataFromCluster(DynamicControlCluster& cluster)
{
    if (!cluster.RawData) {
        return;
    }
    // Ids are collected first and removed afterwards, so the raw data does not change while its
    // ids are being walked.
    std::vector<std::string> missing;
    for (const auto& id : cluster.RawData->GetDynamicIds()) {
        if (!cluster.GetControlByDataId(id)) {
            missing.push_back(id);
        }
    }
    for (const auto& id : missing) {
        cluster.RemoveRawDataFor(id);
    }
}

void DynamicControlCloner::DeleteControlWithNoDynamicData(DynamicControlCluster& cluster)
{
    for (const auto& control : cluster.Controls()) {
        if (!control->DynamicData()) {
            DeleteControl(control);
            // Gone from the model: it must not stay a member (a master is kept).
            cluster.RemoveControl(control);
        }
    }
}

} // namespace PVA::Control::Dynamic
