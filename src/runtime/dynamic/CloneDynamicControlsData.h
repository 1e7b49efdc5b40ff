#pragma once

#include <memory>

namespace engine {
class CancellationSource;
} // namespace engine

namespace PVA::Control::Dynamic {

class DynamicControlCluster;
class DynamicControlNetworkData;
class ProcessedDynamicControlNetworkData;

// What one cluster update hands to the cloner.
struct CloneDynamicControlsData {
    std::shared_ptr<DynamicControlNetworkData> DynamicNetworkData;
    std::shared_ptr<engine::CancellationSource> Token;
    std::shared_ptr<ProcessedDynamicControlNetworkData> ProcessedNetData;
    std::shared_ptr<DynamicControlCluster> Cluster;
};

} // namespace PVA::Control::Dynamic
