#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <utility>

namespace PVA::Network {

// Number forms shared by the converters.
class JsonNumberForms {
public:
    // v rounded to one decimal, ties to even, written as a floating-point number ("2.0", "1.5").
    static nlohmann::ordered_json OneDecimal(float value);
    // A JSON number as single precision; absent for anything else. For both object kinds.
    template <class JsonT>
    static std::optional<float> ReadFloat(const JsonT& json);
    // Reads [a, b] or an object with the two named members (others skipped, missing ones 0) or
    // null; absent for any other form.
    template <class JsonT>
    static std::optional<std::pair<float, float>> ReadPair(const JsonT& json, std::string_view first,
                                                           std::string_view second);
};

} // namespace PVA::Network
