#pragma once

#include "link/info/ControlParamItem.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace PVA::Network {

// Per widget, the latest pushed value of every control parameter, so that a widget saved or
// redrawn later carries them. Within a widget an item is keyed by (control uid, parameter uid),
// found through an index: the desktop may push many thousands. Main thread only.
class NetworkControlParametersSystem {
public:
    using Items = std::vector<NetworkCore::ControlParamItem>;

    // Replaces the item with the same key in place, else appends it.
    void SwapWithSameOrAdd(const NetworkCore::ControlParamItem& item);
    // The widget's items, or null when it has none stored.
    const Items* TryGetControlParamItemsForThisWidget(const std::string& widgetUid) const;
    // The items of the widget itself (no or empty control uid), in stored order.
    Items GetWidgetPropertyParamItems(const std::string& widgetUid) const;
    // Removes every stored item of that control.
    void RemoveParametersByControlUid(const std::string& widgetUid, const std::string& controlUid);

private:
    struct WidgetItems {
        std::vector<NetworkCore::ControlParamItem> Stored;
        // Key -> position in Stored.
        std::unordered_map<std::string, std::size_t> Index;
    };
    static std::string KeyOf(const NetworkCore::ControlParamItem& item);

    std::map<std::string, WidgetItems> controlParams_;
};

} // namespace PVA::Network
