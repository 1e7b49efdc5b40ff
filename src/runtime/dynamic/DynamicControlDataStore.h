#pragma once

#include "model/contracts/IDynamicControlClusterStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

class DynamicControlCluster;

// The process-wide clusters, keyed by their master's uid. Removing a cluster never disposes it.
class DynamicControlDataStore final : public Core::Models::IDynamicControlClusterStore {
public:
    // False for an empty key.
    bool HasCluster(const std::string& key) const;
    // Throws DynamicControlException when the store holds no cluster under the key.
    std::shared_ptr<DynamicControlCluster> GetCluster(const std::string& key) const;
    // The cluster under the key, or null.
    std::shared_ptr<DynamicControlCluster> TryGetCluster(const std::string& key) const override;
    // Adds, or replaces the cluster held under the key.
    void AddCluster(const std::string& key, std::shared_ptr<DynamicControlCluster> cluster);
    void RemoveCluster(const std::string& key) override;
    bool IsInitializing(const std::string& key) const override;
    void RemoveAll();
    // Copies, so callers may change the store while walking them.
    std::vector<std::shared_ptr<DynamicControlCluster>> GetAllClusters() const;
    std::vector<std::string> GetAllClusterKeys() const;
    // The cluster of the control's cluster chain, starting from its master when it has one (a
    // slave copy finds its master's cluster); null when the store has none.
    std::shared_ptr<DynamicControlCluster> GetDynamicClusterData(const std::shared_ptr<Core::Models::ControlModel>& control) const;

private:
    std::map<std::string, std::shared_ptr<DynamicControlCluster>> clusters_;
};

} // namespace PVA::Control::Dynamic
