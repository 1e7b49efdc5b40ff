/*
 * Writes a vector as an array of two numbers, each formatted by WriteComponent, and reads one
 * through the shared pair parser, turning a refused form into an exception.
 */
#include "network/converters/Vector2Converter.h"

#include "network/converters/JsonNumberForms.h"
#include "network/converters/JsonSerializationException.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace PVA::Network {

namespace {

nlohmann::ordered_json WriteComponent(float value)
{
    const double v = value;
    // Halves go to the even neighbour in the default rounding mode, and the tolerance grows with
    // the size of the number: 2.5 stays a decimal, but 600000.5 has a tolerance of about 0.6 and
    // is written as 600000.
    const double r = std::nearbyint(v);
    // The tiny floor keeps the tolerance above zero, so that an exact 0 passes the strict
    // comparison and is written as an integer.
    const double tolerance = std::max(0.000001 * std::max(std::fabs(v), std::fabs(r)),
                                      8.0 * static_cast<double>(std::numeric_limits<float>::denorm_min()));
    if (std::fabs(r - v) < tolerance) {
        return static_cast<std::int64_t>(r);
    }
    return JsonNumberForms::OneDecimal(value);
}

} // namespace

nlohmann::ordered_json Vector2Converter::Write(engine::Vector2 value)
{
    return nlohmann::ordered_json::array({WriteComponent(value.x), WriteComponent(value.y)});
}

template <class JsonT>
engine::Vector2 Vector2Converter::Read(const JsonT& json)
{
    const auto pair = JsonNumberForms::ReadPair(json, "x", "y");
    if (!pair) {
        throw JsonSerializationException("Unexpected token for Vector2");
    }
    return {pair->first, pair->second};
}

// The template body is visible only here, so another JSON type needs its own instantiation to
// link.
template engine::Vector2 Vector2Converter::Read(const nlohmann::json&);
template engine::Vector2 Vector2Converter::Read(const nlohmann::ordered_json&);

} // namespace PVA::Network
