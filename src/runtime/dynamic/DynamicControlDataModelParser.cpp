/*
 * Turns a pushed JSON text into a list of items sorted by the number in their ids. The text is
 * tried first as an array of item objects and then, if that fails or yields no item, as an array
 * of strings whose positions become the ids. The text overload reports unreadable input by
 * throwing, and the push overload turns that into an empty list. Both SortById overloads share one
 * stable sort over ParseNetworkId, so ids and items come out in the same order.
 */
#include "runtime/dynamic/DynamicControlDataModelParser.h"

#include "engine/storage/JsonReader.h"
#include "foundation/logging/AppLogger.h"
#include "model/controls/DynamicControlData.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::DynamicControlData;

namespace {

nlohmann::ordered_json ParseJson(const std::string& text)
{
    auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(text);
    // Turns the parser's discarded marker into an exception, so callers can use the result without
    // a check of their own.
    if (json.is_discarded()) {
        throw std::invalid_argument("not JSON");
    }
    return json;
}

template <class Key>
void StableSortBy(std::vector<Key>& list, bool ascending, const std::function<std::int32_t(const Key&)>& number)
{
    std::stable_sort(list.begin(), list.end(), [&](const Key& a, const Key& b) {
        // Descending order swaps the operands instead of negating the result, so equal numbers
        // still compare as equal and keep their incoming order in both directions.
        return ascending ? number(a) < number(b) : number(b) < number(a);
    });
}

} // namespace

// For example "a12b3" gives 123, and "-5" gives 5 because the sign is skipped like any other
// character.
std::int32_t DynamicControlDataModelParser::ParseNetworkId(const std::string& id)
{
    std::int64_t number = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') {
            continue;
        }
        number = number * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit number far from overflow, however long the id
        // is. "2147483647" still passes, while "2147483648" is logged and read as 0.
        if (number > std::numeric_limits<std::int32_t>::max()) {
            MerrowinLab::Utils::AppLogger::PrintError("Dynamic item id \"" + id + "\" does not fit a 32-bit number; read as 0.");
            return 0;
        }
    }
    return static_cast<std::int32_t>(number);
}

std::optional<std::string> DynamicControlDataModelParser::ValueOf(const PVA::Network::LegacyNetworkControlPropertyModel& push)
{
    return push.LegacyParamItem ? push.LegacyParamItem->ControlParamValue() : std::nullopt;
}

DynamicControlDataModelParser::ItemList DynamicControlDataModelParser::ParseDynamicControlDataModel(
    const PVA::Network::LegacyNetworkControlPropertyModel& push, bool sortByIdAsc)
{
    try {
        return ParseDynamicControlDataModel(ValueOf(push).value_or(""), sortByIdAsc);
    } catch (const std::exception&) {
        return {};
    }
}

DynamicControlDataModelParser::ItemList DynamicControlDataModelParser::ParseDynamicControlDataModel(const std::string& text,
                                                                                                  bool sortByIdAsc)
{
    // This text is no array, so without the early return it would end in the exception of the
    // second method.
    if (text == "50") {
        return {};
    }
    ItemList items;
    bool objectForm = false;
    const auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(text);
    if (!json.is_discarded() && json.is_array()) {
        objectForm = true;
        for (const auto& element : json) {
            if (element.is_null()) {
                items.push_back(nullptr);
                continue;
            }
            if (!element.is_object()) {
                // Items read so far may stay in the list, because a false objectForm makes the
                // second method replace the whole list.
                objectForm = false;
                break;
            }
            auto read = DynamicControlData::FromJson(element);
            if (!read.Ok()) {
                objectForm = false;
                break;
            }
            items.push_back(std::make_shared<DynamicControlData>(*read.Value));
        }
    }
    // This is also true for an empty list, so "[]" goes to the second method and comes back empty.
    // An array holding only nulls goes there as well and yields items with empty text.
    const bool allNull = std::all_of(items.begin(), items.end(), [](const ItemPtr& item) { return item == nullptr; });
    if (!objectForm || allNull) {
        items = ParseBySecondMethod(text);
    }
    // A null beside real objects gets this far and rejects the whole list. The check must precede
    // the sort, which dereferences each item.
    if (std::any_of(items.begin(), items.end(), [](const ItemPtr& item) { return item == nullptr; })) {
        throw std::invalid_argument("a list of items holds a null item");
    }
    SortById(items, sortByIdAsc);
    return items;
}

DynamicControlDataModelParser::ItemList DynamicControlDataModelParser::ParseBySecondMethod(const std::string& text)
{
    const auto json = ParseJson(text);
    if (!json.is_array()) {
        throw std::invalid_argument("not an array");
    }
    ItemList items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& element = json[i];
        if (!element.is_string() && !element.is_null()) {
            throw std::invalid_argument("not an array of strings");
        }
        const auto index = std::to_string(i);
        // For ["x", null] this makes item "0" with the text x and item "1" with empty text.
        items.push_back(std::make_shared<DynamicControlData>(index, element.is_string() ? element.get<std::string>() : "", index, false));
    }
    return items;
}

void DynamicControlDataModelParser::SortById(std::vector<std::string>& ids, bool ascending)
{
    // Sorting by number puts "item2" before "item10", which a plain text comparison would reverse.
    StableSortBy<std::string>(ids, ascending, [](const std::string& id) { return ParseNetworkId(id); });
}

void DynamicControlDataModelParser::SortById(ItemList& items, bool ascending)
{
    StableSortBy<ItemPtr>(items, ascending, [](const ItemPtr& item) { return ParseNetworkId(item->Id()); });
}

} // namespace PVA::Control::Dynamic
