/*
 * Brings an older raw record up to date with a newer one of the same cluster. Lists are paired by
 * control uid: lists present in both are merged item by item, and uids new to the older record are
 * appended.
 */
#include "runtime/dynamic/DynamicControlNetworkDataExtenstion.h"

#include "model/controls/DynamicControlData.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"

#include <algorithm>
#include <stdexcept>

namespace PVA::Control::Dynamic {

namespace {

using ItemPtr = DynamicControlNetworkData::ItemPtr;
using ItemList = DynamicControlNetworkData::ItemList;

bool HoldsId(const ItemList& list, const std::string& id)
{
    return std::any_of(list.begin(), list.end(), [&](const ItemPtr& item) { return item && item->Id() == id; });
}

// With older ids 1, 2, 3 and newer ids 2, 4, item 2 is merged in place, 4 is appended, then 1 and
// 3 are dropped, leaving 2, 4.
void MergeList(ItemList& older, const ItemList& newer)
{
    for (const auto& item : newer) {
        const auto found = std::find_if(older.begin(), older.end(), [&](const ItemPtr& old) { return old && old->Id() == item->Id(); });
        if (found != older.end()) {
            (*found)->MergeWith(*item);
        } else {
            older.push_back(item);
        }
    }
    // Null entries are dropped here as well.
    std::erase_if(older, [&](const ItemPtr& old) { return !old || !HoldsId(newer, old->Id()); });
}

} // namespace

void DynamicControlNetworkDataExtenstion::MergeWith(DynamicControlNetworkData& older, const DynamicControlNetworkData& newer)
{
    // Checked before anything is written, so a refused merge changes nothing.
    if (older.ClusterKey != newer.ClusterKey) {
        throw std::invalid_argument("Trying to merge data from different clusters: " + older.ClusterKey + " and " + newer.ClusterKey);
    }
    if (!older.ClusterMasterModel) {
        older.ClusterMasterModel = newer.ClusterMasterModel;
    }
    for (const auto& uid : newer.DynamicControlUids) {
        const auto newList = newer.DynamicData.find(uid);
        const bool listed = std::find(older.DynamicControlUids.begin(), older.DynamicControlUids.end(), uid) != older.DynamicControlUids.end();
        if (listed) {
            const auto oldList = older.DynamicData.find(uid);
            if (oldList != older.DynamicData.end() && newList != newer.DynamicData.end()) {
                MergeList(oldList->second, newList->second);
            }
            // When either side lacks a list for the uid, the older record's data stays untouched.
            continue;
        }
        older.DynamicControlUids.push_back(uid);
        // The list is copied but its items are shared by both records.
        older.DynamicData[uid] = newList != newer.DynamicData.end() ? newList->second : ItemList{};
    }
}

} // namespace PVA::Control::Dynamic
