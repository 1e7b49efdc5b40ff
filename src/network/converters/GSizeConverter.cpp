/*
 * Turns a size into a two-number array and back, leaving the choice of accepted input forms to
 * JsonNumberForms::ReadPair and turning its empty result into an exception.
 */
#include "network/converters/GSizeConverter.h"

#include "network/converters/JsonNumberForms.h"
#include "network/converters/JsonSerializationException.h"

namespace PVA::Network {

nlohmann::ordered_json GSizeConverter::Write(PVA::Core::Models::GSize value)
{
    return nlohmann::ordered_json::array({JsonNumberForms::OneDecimal(value.width), JsonNumberForms::OneDecimal(value.height)});
}

template <class JsonT>
PVA::Core::Models::GSize GSizeConverter::Read(const JsonT& json)
{
    // An object may leave out either member: {"width": 3} gives (3, 0).
    const auto pair = JsonNumberForms::ReadPair(json, "width", "height");
    if (!pair) {
        throw JsonSerializationException("Unexpected token for GSize");
    }
    return {pair->first, pair->second};
}

// The template body is in this source file, so both JSON kinds must be instantiated here for other
// files to link.
template PVA::Core::Models::GSize GSizeConverter::Read(const nlohmann::json&);
template PVA::Core::Models::GSize GSizeConverter::Read(const nlohmann::ordered_json&);

} // namespace PVA::Network
