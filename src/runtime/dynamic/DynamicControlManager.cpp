#include "runtime/dynamic/DynamicControlManager.h"

#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"

namespace PVA::Control::Dynamic {

DynamicControlManager::DynamicControlManager(DynamicClusterDataRemoveSystem& removeSystem) : removeSystem_(removeSystem) {}

void DynamicControlManager::RemoveDynamicControlData(const std::shared_ptr<DynamicControlCluster>& cluster)
{
    removeSystem_.RemoveDynamicControlData(cluster);
}

} // namespace PVA::Control::Dynamic
