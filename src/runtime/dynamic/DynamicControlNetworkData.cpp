/*
 * Builds the raw record of a cluster from a push and answers questions about the item ids in it.
 * The constructors with a control file the items under that control's uid and stamp each with the
 * push's attribute; the one without a control uses the push's uid as both cluster key and list
 * key. DynamicControlUids gives the order in which lists are read, since the map itself is sorted
 * by uid.
 */
#include "runtime/dynamic/DynamicControlNetworkData.h"

#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/services/AttributeHelper.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "runtime/dynamic/DynamicControlDataModelParser.h"

#include <algorithm>
#include <exception>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModelExtensions;

DynamicControlNetworkData::DynamicControlNetworkData(const ControlPtr& control, PushPtr push, bool sortByIdAsc)
    : NetworkData(std::move(push)), sortByIdAsc_(sortByIdAsc)
{
    // The push has been moved into the member, so the parser has to read NetworkData here. A null
    // push gives an empty list.
    InitFromControl(control, NetworkData ? DynamicControlDataModelParser::ParseDynamicControlDataModel(*NetworkData, sortByIdAsc_)
                                         : ItemList{});
}

DynamicControlNetworkData::DynamicControlNetworkData(PushPtr push, bool sortByIdAsc)
    : NetworkData(std::move(push)), sortByIdAsc_(sortByIdAsc)
{
    ClusterKey = NetworkData ? NetworkData->ControlUID : std::string();
    DynamicControlUids.push_back(ClusterKey);
    DynamicData[ClusterKey] =
        NetworkData ? DynamicControlDataModelParser::ParseDynamicControlDataModel(*NetworkData, sortByIdAsc_) : ItemList{};
}

DynamicControlNetworkData::DynamicControlNetworkData(const ControlPtr& control, PushPtr push, ItemList parsed)
    : NetworkData(std::move(push))
{
    InitFromControl(control, std::move(parsed));
}

void DynamicControlNetworkData::InitFromControl(const ControlPtr& control, ItemList items)
{
    // The cluster key comes from the master while the list is filed under the control's own uid,
    // so the two can differ. Without a resolvable key the cluster key is empty.
    ClusterKey = ControlModelExtensions::GetDynamicClusterKey(control).value_or("");
    ClusterMasterModel = ControlModelExtensions::GetDynamicClusterMasterControl(control);
    const std::string uid = control ? control->Uid() : std::string();
    DynamicControlUids.push_back(uid);
    auto& list = DynamicData[uid];
    list = std::move(items);
    if (!NetworkData) {
        return;
    }
    // A value that cannot be converted ends the loop without failing the constructor; that item
    // and those after it stay in the list without the attribute.
    try {
        for (const auto& item : list) {
            const auto value = Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(
                NetworkData->AttributeType, Core::Models::DynamicValue(item->Value()));
            item->AddOrUpdateDynamicAttribute(DynamicControlTargetAttributeData(
                NetworkData->PropertyType, NetworkData->AttributeType, std::make_shared<Core::Models::AttributeValue>(value), uid,
                item->Value()));
        }
    } catch (const std::exception&) {
        // Items already done keep their records.
    }
}

std::vector<std::string> DynamicControlNetworkData::CollectIds(bool deletedOnly) const
{
    std::vector<std::string> ids;
    for (const auto& uid : DynamicControlUids) {
        const auto found = DynamicData.find(uid);
        if (found == DynamicData.end()) {
            continue;
        }
        for (const auto& item : found->second) {
            // The two modes test different things: with deletedOnly the delete mark alone decides,
            // otherwise a non-empty id is enough and the mark is ignored.
            if (!item || (deletedOnly ? !item->Delete() : item->Id().empty())) {
                continue;
            }
            // Ids are compared across all lists: lists with 3, 1 and 1, 2 give 3, 1, 2 before
            // sorting.
            if (std::find(ids.begin(), ids.end(), item->Id()) == ids.end()) {
                ids.push_back(item->Id());
            }
        }
    }
    DynamicControlDataModelParser::SortById(ids, sortByIdAsc_);
    return ids;
}

std::vector<std::string> DynamicControlNetworkData::GetDynamicIds() const { return CollectIds(false); }

std::vector<std::string> DynamicControlNetworkData::GetDynamicIdsToDelete() const { return CollectIds(true); }

void DynamicControlNetworkData::RemoveDynamicModel(const std::string& id)
{
    for (auto& [uid, list] : DynamicData) {
        // The search stops at the first match in each list, so a repeat of the id in the same list
        // stays.
        const auto found = std::find_if(list.begin(), list.end(), [&](const ItemPtr& item) { return item && item->Id() == id; });
        if (found != list.end()) {
            list.erase(found);
        }
    }
}

} // namespace PVA::Control::Dynamic
