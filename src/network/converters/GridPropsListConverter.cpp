/*
 * Converts the per-orientation placements of a control to a fixed two-element array and back.
 * Writing folds absent and default placements into 0, while reading turns 0 into a null pointer,
 * so a default placement comes back as null. Wrong tokens are logged and tolerated, but an object
 * the placement reader refuses ends the whole read with an exception.
 */
#include "network/converters/GridPropsListConverter.h"

#include "foundation/logging/AppLogger.h"
#include "network/converters/JsonSerializationException.h"
#include "network/converters/JsonTokenKind.h"

#include <string>

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;
using PVA::Core::Models::ControlPositionData;

nlohmann::ordered_json GridPropsListConverter::Write(const List* list)
{
    auto json = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < 2; ++i) {
        // A null list, a list shorter than two and a null element all end up as nullptr, so the
        // array keeps its length.
        const ControlPositionData* entry = list && i < list->size() ? (*list)[i].get() : nullptr;
        if (entry == nullptr || entry->IsDefault()) {
            json.push_back(0);
        } else {
            json.push_back(entry->ToJson());
        }
    }
    return json;
}

GridPropsListConverter::List GridPropsListConverter::Read(const nlohmann::json& json)
{
    if (!json.is_array()) {
        AppLogger::PrintError("Expected StartArray token, but got: " + std::string(JsonTokenKind::Name(json)));
        return {std::make_shared<ControlPositionData>(), std::make_shared<ControlPositionData>()};
    }
    List list;
    list.reserve(json.size());
    for (const auto& element : json) {
        // Only an integer zero counts; 0.0 is a float token and goes to the logging branch.
        if (element.is_null() || (element.is_number_integer() && element.get<std::int64_t>() == 0)) {
            list.push_back(nullptr);
        } else if (element.is_object()) {
            // The placement reader takes insertion-ordered objects; these are small.
            auto entry = ControlPositionData::FromJson(nlohmann::ordered_json(element));
            if (!entry.Ok()) {
                throw JsonSerializationException(entry.Error);
            }
            list.push_back(std::make_shared<ControlPositionData>(*entry.Value));
        } else {
            // Nothing is added here, so the list can be shorter than the array and later entries
            // move up; check the size before indexing.
            AppLogger::PrintError("Unexpected token: " + std::string(JsonTokenKind::Name(element)));
        }
    }
    return list;
}

} // namespace PVA::Network
