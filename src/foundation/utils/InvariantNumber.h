#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MerrowinLab::Utils {

// Number texts read as the desktop reads them in the invariant culture.
class InvariantNumber {
public:
    // Surrounding white space and one leading sign allowed; absent when the text is no integer or
    // out of the 32-bit range.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    // Surrounding white space, one leading sign, thousands commas before the point, a point, an
    // exponent, "NaN", "Infinity" and "-Infinity"; absent when the text is no number.
    static std::optional<float> ParseFloat(std::string_view text);
    // A decimal number as ParseFloat reads it, in double precision.
    static std::optional<double> ParseDouble(std::string_view text);
    // The "0.####" form: at most four decimals, rounded half away from zero, no trailing zeros,
    // no group separators.
    static std::string FormatUpToFourDecimals(double value);
};

} // namespace MerrowinLab::Utils
