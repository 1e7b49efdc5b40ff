#pragma once

#include "engine/reactive/Disposable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Control::Dynamic {

class DynamicControlCluster;

// Owns, per cluster key, the subscriptions that must end with the cluster.
class DynamicClusterLifeCycleHandler {
public:
    // Makes an empty list for the key when there is none.
    void InitHooksForCluster(const std::string& key);
    // Appends to the key's list (null entries are kept and skipped on disposal). The list must
    // exist: InitHooksForCluster first.
    void AddClusterHook(const std::string& key, std::shared_ptr<engine::IDisposable> hook);
    // Makes the list when missing, ends every hook in it and empties it.
    void CleanupAndDisposeLifecycleHooks(const std::string& key);
    // Ends the cluster's hooks (its key stays), takes the cluster out of the store and disposes it.
    void DisposeAndRemoveCluster(DynamicControlCluster& cluster);

private:
    std::map<std::string, std::vector<std::shared_ptr<engine::IDisposable>>> hooks_;
};

} // namespace PVA::Control::Dynamic
