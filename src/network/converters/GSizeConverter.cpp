#include "network/converters/GSizeConverter.h"

#include "network/converters/JsonNumberForms.h"
#include "network/converters/JsonSerializationException.h"

namespace PVA::Network {

nlohmann::ordered_json GSizeConverter::Write(PVA::Core::Models::GSize value)
{
    return nlohmann::ordered_json::array({JsonNumberForms::OneDecimal(value.width), JsonNumberForms::OneDecimal(value.height)});
}

PVA::Core::Models::GSize GSizeConverter::Read(const nlohmann::ordered_json& json)
{
    const auto pair = JsonNumberForms::ReadPair(json, "width", "height");
    if (!pair) {
        throw JsonSerializationException("Unexpected token for GSize");
    }
    return {pair->first, pair->second};
}

} // namespace PVA::Network
