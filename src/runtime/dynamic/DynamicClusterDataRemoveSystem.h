#pragma once

#include <memory>

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Control::Dynamic {

class DynamicControlCluster;
class DynamicControlDeleteSystem;

// Deletes every item control of a cluster and drops the cluster from the store without
// disposing it; callers that end the cluster dispose it afterwards.
class DynamicClusterDataRemoveSystem {
public:
    DynamicClusterDataRemoveSystem(DynamicControlDeleteSystem& deleteSystem, PVA::Core::Services::ILogger& logger);

    void RemoveDynamicControlData(const std::shared_ptr<DynamicControlCluster>& cluster);

private:
    DynamicControlDeleteSystem& deleteSystem_;
    PVA::Core::Services::ILogger& logger_;
};

} // namespace PVA::Control::Dynamic
