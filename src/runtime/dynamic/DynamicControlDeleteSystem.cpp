/*
 * Takes one item out of a dynamic cluster, together with the control that shows it.
 * DeleteDynamicControl first resolves the cluster and the target, then strips the item from the
 * cluster's control list and raw data, and only then touches the control itself. What happens to
 * the control depends on its role: a master is hidden, a slave is deleted through the application
 * controller. The last step looks at what is left: an empty cluster is announced and handed to the
 * disposal callback, any other is passed to the clipboard sorter.
 */
#include "runtime/dynamic/DynamicControlDeleteSystem.h"

#include "foundation/logging/ILogger.h"
#include "foundation/view/IApplicationController.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "presentation/facades/ControlFacade.h"
#include "runtime/dynamic/ControlRoleExtensions.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;
using PVA::Core::Models::ControlModelExtensions;

namespace {

const std::string* ItemId(const ControlModel& control)
{
    return control.DynamicData() ? &control.DynamicData()->Id() : nullptr;
}

bool SameItem(const ControlModel& a, const ControlModel& b)
{
    // The pointers refer to ids held by the controls' own data, so they serve only while that data
    // is in place. Two controls without data count as the same item; one with data and one without
    // do not.
    const auto* idA = ItemId(a);
    const auto* idB = ItemId(b);
    return idA == nullptr || idB == nullptr ? idA == idB : *idA == *idB;
}

} // namespace

DynamicControlDeleteSystem::DynamicControlDeleteSystem(PVA::Core::Services::ILogger& logger,
                                                       DisposeAndRemoveClusterCallback disposeAndRemoveCluster,
                                                       IClipboardControlsSorter& clipboardSorter)
    : logger_(logger), disposeAndRemoveCluster_(std::move(disposeAndRemoveCluster)), clipboardSorter_(clipboardSorter)
{
}

void DynamicControlDeleteSystem::DeleteDynamicControl(const std::string& clusterKey, const std::shared_ptr<ControlModel>& control)
{
    std::shared_ptr<DynamicControlCluster> cluster;
    std::shared_ptr<ControlModel> target;
    if (!TryGetValidValue(clusterKey, control, cluster, target)) {
        return;
    }
    // The item's data goes first, because the emptiness test in TryDisposeCluster depends on the
    // cluster's list being already reduced.
    RemoveCorrespondControlData(*cluster, target);
    const auto& master = cluster->MasterControlModel();
    // Read before the control is hidden or deleted and held in its own pointer, so the sorter
    // still gets the parent afterwards. It is null when the cluster has no master.
    const auto masterParent = master ? master->ParentControl() : nullptr;
    HideMasterControl(*target);
    DeleteSlaveControls(target);
    TryDisposeCluster(cluster, masterParent, target);
}

bool DynamicControlDeleteSystem::TryGetValidValue(const std::string& clusterKey, const std::shared_ptr<ControlModel>& control,
                                                  std::shared_ptr<DynamicControlCluster>& cluster, std::shared_ptr<ControlModel>& target) const
{
    auto& store = DynamicControlDataProvider::Store();
    // An unknown key or a null control ends the call silently; only a control without a cloneable
    // ancestor is logged.
    if (!store.HasCluster(clusterKey) || !control) {
        return false;
    }
    cluster = store.GetCluster(clusterKey);
    // A child of a copy resolves to the copy. The master itself counts as cloneable: its flag is
    // already off when switching it off ends its cluster.
    const bool itself = control->IsCloneable() || control == cluster->MasterControlModel();
    target = itself ? control : control->GetParentCloneable();
    if (!target) {
        logger_.LogError("[DeleteDynamicControl] Dynamic control for deletion not found. ClusterKey - " + clusterKey + ".");
        return false;
    }
    return true;
}

void DynamicControlDeleteSystem::RemoveCorrespondControlData(DynamicControlCluster& cluster, const std::shared_ptr<ControlModel>& target)
{
    for (const auto& member : cluster.Controls()) {
        if (SameItem(*member, *target)) {
            cluster.RemoveControl(member);
            // The loop must stop here, since the list it walks has just changed.
            break;
        }
    }
    if (const auto* id = ItemId(*target)) {
        cluster.RemoveRawDataFor(*id);
    }
    // Clearing comes last: both the comparison above and the raw data removal read the id from the
    // target's data.
    ControlModelExtensions::ClearDynamicData(target);
}

void DynamicControlDeleteSystem::HideMasterControl(const ControlModel& target)
{
    if (ControlRoleExtensions::IsMaster(target.ControlRole()) && target.Facade()) {
        target.Facade()->SetViewActive(false);
    }
}

void DynamicControlDeleteSystem::DeleteSlaveControls(const std::shared_ptr<ControlModel>& target) const
{
    if (!ControlRoleExtensions::IsSlave(target->ControlRole())) {
        return;
    }
    if (auto* application = PVA::Core::Controllers::IApplicationController::Instance()) {
        application->DeleteControl(target);
    } else {
        // The item has already left the cluster at this point, and the caller still goes on to the
        // disposal or sorting step.
        logger_.LogError("[DeleteDynamicControl] No application controller to delete the copy " + target->Uid() + " with.");
    }
}

void DynamicControlDeleteSystem::TryDisposeCluster(const std::shared_ptr<DynamicControlCluster>& cluster,
                                                   const std::shared_ptr<ControlModel>& masterParent,
                                                   const std::shared_ptr<ControlModel>& target)
{
    if (cluster->IsEmpty()) {
        // Listeners are told before the callback runs, so they receive the cluster ahead of its
        // disposal.
        UpdateDynamicControlEvent::Invoke({UpdateDynamicControlEvent::UpdateMode::Update, cluster});
        disposeAndRemoveCluster_(*cluster);
    } else {
        clipboardSorter_.SortClipboardControls(masterParent, target, cluster);
    }
}

} // namespace PVA::Control::Dynamic
