#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Network {
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Control::Dynamic {

// The raw data of one cluster: each target control's item list, keyed by the target's uid in
// the order the uids were added. Records are shared: the queue, the merge bag and a cluster may
// hold the same one.
class DynamicControlNetworkData {
public:
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
    using PushPtr = std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>;
    using ItemPtr = std::shared_ptr<PVA::Core::Models::DynamicControlData>;
    using ItemList = std::vector<ItemPtr>;

    // Keyed by the control's cluster master; the control's list is parsed from the push and
    // carries the push's attribute in every item.
    DynamicControlNetworkData(const ControlPtr& control, PushPtr push, bool sortByIdAsc);
    // Keyed by the push's control uid, without a master or target attributes.
    DynamicControlNetworkData(PushPtr push, bool sortByIdAsc);
    // As the first form with a list already parsed; ascending order stays off.
    DynamicControlNetworkData(const ControlPtr& control, PushPtr push, ItemList parsed);

    std::string ClusterKey;
    ControlPtr ClusterMasterModel;
    std::vector<std::string> DynamicControlUids;
    PushPtr NetworkData;
    std::map<std::string, ItemList> DynamicData;
    float MergeFramesTimer = 0.0F;

    bool SortByIdAsc() const { return sortByIdAsc_; }

    // Every item id of every list, empty ones and repeats dropped, in the record's order.
    std::vector<std::string> GetDynamicIds() const;
    // The ids marked for deletion, repeats dropped, in the record's order.
    std::vector<std::string> GetDynamicIdsToDelete() const;
    bool IsDynamicIdsEmpty() const { return GetDynamicIds().empty(); }
    // From every list, the first item with the id.
    void RemoveDynamicModel(const std::string& id);

private:
    void InitFromControl(const ControlPtr& control, ItemList items);
    std::vector<std::string> CollectIds(bool deletedOnly) const;

    bool sortByIdAsc_ = false;
};

} // namespace PVA::Control::Dynamic
