/*
 * Deletes a cluster's item controls under the master's uid, then raises the delete event, then
 * takes the cluster out of the store. The cluster object outlives these steps through the caller's
 * pointer, so the event can still carry it.
 */
#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"

#include "foundation/logging/ILogger.h"
#include "model/controls/ControlModel.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlDeleteSystem.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

namespace PVA::Control::Dynamic {

DynamicClusterDataRemoveSystem::DynamicClusterDataRemoveSystem(DynamicControlDeleteSystem& deleteSystem,
                                                               PVA::Core::Services::ILogger& logger)
    : deleteSystem_(deleteSystem), logger_(logger)
{
}

void DynamicClusterDataRemoveSystem::RemoveDynamicControlData(const std::shared_ptr<DynamicControlCluster>& cluster)
{
    if (!cluster) {
        return;
    }
    // The master's uid is the key for the deletions and the store, so without a master nothing is
    // removed.
    const auto& master = cluster->MasterControlModel();
    if (!master) {
        logger_.LogError("[RemoveDynamicControlData] - master control is null! Cluster id - " + cluster->ControlUid());
        return;
    }
    const auto key = master->Uid();
    for (const auto& control : cluster->Controls()) {
        deleteSystem_.DeleteDynamicControl(key, control);
    }
    UpdateDynamicControlEvent::Invoke({UpdateDynamicControlEvent::UpdateMode::Delete, cluster});
    auto& store = DynamicControlDataProvider::Store();
    // Deleting the last control may already have dropped the entry.
    if (store.HasCluster(key)) {
        store.RemoveCluster(key);
    }
}

} // namespace PVA::Control::Dynamic
