#pragma once

#include "model/contracts/IDynamicControlManager.h"

#include <memory>

namespace PVA::Control::Dynamic {

class DynamicClusterDataRemoveSystem;
class DynamicControlCluster;

// The entry of the dynamic controls for the rest of the app, reached through Instance().
class DynamicControlManager : public PVA::Core::Models::IDynamicControlManager {
public:
    explicit DynamicControlManager(DynamicClusterDataRemoveSystem& removeSystem);

    // Deletes the cluster's item controls and takes the cluster out of the store.
    void RemoveDynamicControlData(const std::shared_ptr<DynamicControlCluster>& cluster) override;

private:
    DynamicClusterDataRemoveSystem& removeSystem_;
};

} // namespace PVA::Control::Dynamic
