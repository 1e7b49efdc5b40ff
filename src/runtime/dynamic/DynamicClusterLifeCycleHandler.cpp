/*
 * Keeps a list of subscriptions per cluster key and ends them on cleanup or together with the
 * cluster. An emptied list stays in the map, so its key can take new hooks without another init.
 */
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"

#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"

namespace PVA::Control::Dynamic {

void DynamicClusterLifeCycleHandler::InitHooksForCluster(const std::string& key)
{
    hooks_.try_emplace(key);
}

void DynamicClusterLifeCycleHandler::AddClusterHook(const std::string& key, std::shared_ptr<engine::IDisposable> hook)
{
    // Throws std::out_of_range for a key that has no list.
    hooks_.at(key).push_back(std::move(hook));
}

namespace {

void EndHooks(std::vector<std::shared_ptr<engine::IDisposable>>& list)
{
    // Moved out first: a hook that ends may add hooks of its own.
    auto hooks = std::move(list);
    // Hooks added during the loop below land in this emptied list and stay there.
    list.clear();
    for (const auto& hook : hooks) {
        if (hook) {
            hook->Dispose();
        }
    }
}

} // namespace

void DynamicClusterLifeCycleHandler::CleanupAndDisposeLifecycleHooks(const std::string& key)
{
    EndHooks(hooks_[key]);
}

void DynamicClusterLifeCycleHandler::DisposeAndRemoveCluster(DynamicControlCluster& cluster)
{
    const auto found = hooks_.find(cluster.ClusterKey());
    if (found != hooks_.end()) {
        EndHooks(found->second);
    }
    // The caller's reference must stay valid past this removal, as the cluster is disposed after
    // it.
    DynamicControlDataProvider::Store().RemoveCluster(cluster.ClusterKey());
    cluster.Dispose();
}

} // namespace PVA::Control::Dynamic
