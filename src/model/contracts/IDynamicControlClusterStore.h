#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>
#include <string>

namespace PVA::Control::Dynamic {
class DynamicControlCluster;
} // namespace PVA::Control::Dynamic

namespace PVA::Core::Models {

// The process-wide clusters of the dynamic controls, keyed by their master's uid, as the model
// reaches them. The runtime's store publishes itself once it exists; before that it holds nothing.
class IDynamicControlClusterStore : public Controllers::Singleton<IDynamicControlClusterStore> {
public:
    virtual ~IDynamicControlClusterStore() = default;

    // The cluster under the key, or null.
    virtual std::shared_ptr<Control::Dynamic::DynamicControlCluster> TryGetCluster(const std::string& key) const = 0;
    virtual void RemoveCluster(const std::string& key) = 0;
    // True while the cluster under the key waits for its copies to be made and given their items.
    virtual bool IsInitializing(const std::string& key) const = 0;
};

} // namespace PVA::Core::Models
