#include "network/NetworkControlParametersSystem.h"

#include <algorithm>

namespace PVA::Network {

void NetworkControlParametersSystem::SwapWithSameOrAdd(const NetworkCore::ControlParamItem& item)
{
    Items& items = controlParams_[item.WidgetUId().value_or("")];
    const auto same = std::ranges::find_if(items, [&](const NetworkCore::ControlParamItem& stored) {
        return stored.ControlUId() == item.ControlUId() && stored.ControlParamUId() == item.ControlParamUId();
    });
    if (same != items.end()) {
        *same = item;
    } else {
        items.push_back(item);
    }
}

const NetworkControlParametersSystem::Items* NetworkControlParametersSystem::TryGetControlParamItemsForThisWidget(
    const std::string& widgetUid) const
{
    const auto found = controlParams_.find(widgetUid);
    return found == controlParams_.end() ? nullptr : &found->second;
}

NetworkControlParametersSystem::Items NetworkControlParametersSystem::GetWidgetPropertyParamItems(const std::string& widgetUid) const
{
    Items result;
    if (const Items* items = TryGetControlParamItemsForThisWidget(widgetUid)) {
        std::ranges::copy_if(*items, std::back_inserter(result),
                             [](const NetworkCore::ControlParamItem& item) { return item.ControlUId().value_or("").empty(); });
    }
    return result;
}

void NetworkControlParametersSystem::RemoveParametersByControlUid(const std::string& widgetUid, const std::string& controlUid)
{
    const auto found = controlParams_.find(widgetUid);
    if (found == controlParams_.end()) {
        return;
    }
    Items& items = found->second;
    const auto first = std::ranges::find_if(items, [&](const NetworkCore::ControlParamItem& item) { return item.ControlUId() == controlUid; });
    if (first != items.end()) {
        items.erase(first);
    }
}

} // namespace PVA::Network
