#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Network {
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Control::Dynamic {

// Reads the item lists the desktop pushes for dynamic controls.
class DynamicControlDataModelParser {
public:
    using ItemPtr = std::shared_ptr<PVA::Core::Models::DynamicControlData>;
    using ItemList = std::vector<ItemPtr>;

    // The decimal digits of the id read in order as one number, every other character skipped;
    // 0 for an id without digits. An id whose digits do not fit 32 bits gives 0, with a log line.
    static std::int32_t ParseNetworkId(const std::string& id);
    // Never throws: a value that does not read gives an empty list; "50" gives an empty list.
    static ItemList ParseDynamicControlDataModel(const PVA::Network::LegacyNetworkControlPropertyModel& push, bool sortByIdAsc);
    // Throws on text that reads as neither form.
    static ItemList ParseDynamicControlDataModel(const std::string& text, bool sortByIdAsc);
    // A JSON array of strings: element i becomes the item with id and hash i. Throws otherwise.
    static ItemList ParseBySecondMethod(const std::string& text);
    // Stable, by item number, ascending or descending.
    static void SortById(std::vector<std::string>& ids, bool ascending);
    static void SortById(ItemList& items, bool ascending);
    // The push's parameter value, when it has one.
    static std::optional<std::string> ValueOf(const PVA::Network::LegacyNetworkControlPropertyModel& push);
};

} // namespace PVA::Control::Dynamic
