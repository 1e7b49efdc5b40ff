/*
 * Holds the number rounding and the tolerant number reads that the size converter builds on. The
 * reads never throw for a value of the wrong kind but return an empty optional, so the caller
 * chooses the error.
 */
#include "network/converters/JsonNumberForms.h"

#include <cmath>

namespace PVA::Network {

// Works in double so that the result prints briefly: 1.25 becomes 12.5, rounds to the even 12 and
// is written as 1.2, while 1.75 becomes 17.5, then 18, and gives 1.8.
nlohmann::ordered_json JsonNumberForms::OneDecimal(float value)
{
    // nearbyint rounds half to even in the default rounding mode.
    return std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
}

template <class JsonT>
std::optional<float> JsonNumberForms::ReadFloat(const JsonT& json)
{
    if (!json.is_number()) {
        return std::nullopt;
    }
    return json.template get<float>();
}

// Object keys are compared in exact letter case here, unlike the record members matched through
// JsonKey.
template <class JsonT>
std::optional<std::pair<float, float>> JsonNumberForms::ReadPair(const JsonT& json, std::string_view first,
                                                                 std::string_view second)
{
    if (json.is_null()) {
        return std::pair{0.0f, 0.0f};
    }
    if (json.is_array()) {
        if (json.size() != 2) {
            return std::nullopt;
        }
        const auto a = ReadFloat(json[0]);
        const auto b = ReadFloat(json[1]);
        if (!a || !b) {
            return std::nullopt;
        }
        return std::pair{*a, *b};
    }
    if (json.is_object()) {
        std::pair result{0.0f, 0.0f};
        for (const auto& [key, value] : json.items()) {
            float* target = key == first ? &result.first : key == second ? &result.second : nullptr;
            // Skipped before its value is looked at, so a text under an unrelated key does not
            // spoil the pair.
            if (target == nullptr) {
                continue;
            }
            const auto number = ReadFloat(value);
            // One named member of the wrong kind, null included, makes the whole pair absent.
            if (!number) {
                return std::nullopt;
            }
            *target = *number;
        }
        return result;
    }
    return std::nullopt;
}

template std::optional<float> JsonNumberForms::ReadFloat(const nlohmann::json&);
template std::optional<float> JsonNumberForms::ReadFloat(const nlohmann::ordered_json&);
template std::optional<std::pair<float, float>> JsonNumberForms::ReadPair(const nlohmann::json&, std::string_view, std::string_view);
template std::optional<std::pair<float, float>> JsonNumberForms::ReadPair(const nlohmann::ordered_json&, std::string_view,
                                                                          std::string_view);

} // namespace PVA::Network
