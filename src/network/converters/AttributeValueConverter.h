#pragma once

#include "model/values/AttributeValue.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace PVA::Network {

// The "AttributeValue" slot of an attribute record: an object whose "Value" holds the plain value.
// A holder of a derived kind begins with "$type" naming it; an action adds "ActionType" by name.
class AttributeValueConverter {
public:
    static nlohmann::ordered_json Write(const std::shared_ptr<PVA::Core::Models::AttributeValue>& value);
    // Null gives null. A "$type" naming anything but the attribute value kinds (or, for "Value",
    // a list of plain values) throws JsonSerializationException, as does any non-object form.
    static std::shared_ptr<PVA::Core::Models::AttributeValue> Read(const nlohmann::json& json);
};

} // namespace PVA::Network
