/*
 * Maps keys to shared clusters and answers lookups by key or by control. GetCluster is for callers
 * that require a cluster and throws without one, while TryGetCluster returns null and serves the
 * softer queries. The store only shares ownership, so a cluster taken out of it lives on while
 * someone else holds it.
 */
#include "runtime/dynamic/DynamicControlDataStore.h"

#include "model/controls/extensions/ControlModelExtensions.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlException.h"

namespace PVA::Control::Dynamic {

bool DynamicControlDataStore::HasCluster(const std::string& key) const
{
    return !key.empty() && clusters_.contains(key);
}

std::shared_ptr<DynamicControlCluster> DynamicControlDataStore::GetCluster(const std::string& key) const
{
    if (!HasCluster(key)) {
        throw DynamicControlException("No cluster found with key - \"" + key + "\"!");
    }
    return clusters_.at(key);
}

std::shared_ptr<DynamicControlCluster> DynamicControlDataStore::TryGetCluster(const std::string& key) const
{
    const auto found = clusters_.find(key);
    return found == clusters_.end() ? nullptr : found->second;
}

void DynamicControlDataStore::AddCluster(const std::string& key, std::shared_ptr<DynamicControlCluster> cluster)
{
    // A replaced cluster only loses the store's reference; its flags and members are left as they
    // were.
    clusters_[key] = std::move(cluster);
}

void DynamicControlDataStore::RemoveCluster(const std::string& key)
{
    clusters_.erase(key);
}

bool DynamicControlDataStore::IsInitializing(const std::string& key) const
{
    const auto cluster = TryGetCluster(key);
    // A missing cluster counts as not initializing, and so does a disposed one, although its ready
    // flag is false too.
    return cluster && !cluster->IsReady() && !cluster->IsDisposed();
}

void DynamicControlDataStore::RemoveAll()
{
    clusters_.clear();
}

std::vector<std::shared_ptr<DynamicControlCluster>> DynamicControlDataStore::GetAllClusters() const
{
    std::vector<std::shared_ptr<DynamicControlCluster>> clusters;
    clusters.reserve(clusters_.size());
    // The map is ordered by key, so this list and the one from GetAllClusterKeys match by position
    // while the store is unchanged.
    for (const auto& [key, cluster] : clusters_) {
        clusters.push_back(cluster);
    }
    return clusters;
}

std::vector<std::string> DynamicControlDataStore::GetAllClusterKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(clusters_.size());
    for (const auto& [key, cluster] : clusters_) {
        keys.push_back(key);
    }
    return keys;
}

std::shared_ptr<DynamicControlCluster> DynamicControlDataStore::GetDynamicClusterData(
    const std::shared_ptr<Core::Models::ControlModel>& control) const
{
    if (!control) {
        return nullptr;
    }
    using Core::Models::ControlModelExtensions;
    auto key = control->MasterControl() ? ControlModelExtensions::GetDynamicClusterKey(control->MasterControl()) : std::nullopt;
    // The control's own key is used when it has no master or its master gives no key. Once the
    // master has given a key, that key decides: if the store holds nothing under it, the result is
    // null and the control's own key is not tried.
    if (!key) {
        key = ControlModelExtensions::GetDynamicClusterKey(control);
    }
    return key ? TryGetCluster(*key) : nullptr;
}

} // namespace PVA::Control::Dynamic
