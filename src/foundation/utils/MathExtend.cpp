#include "foundation/utils/MathExtend.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace MerrowinLab::Utils {

double MathExtend::Truncate(double value, int precision)
{
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    // d.dddddddddddddde±X: the 15 significant digits a decimal conversion keeps.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", value);
    const std::string scientific(text);
    const std::size_t ePos = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.') {
            digits.push_back(scientific[i]);
        }
    }
    // Digit k stands for 10^(exponent - k); keep those worth at least 10^-precision.
    const long long keep = static_cast<long long>(exponent) + precision + 1;
    if (keep <= 0) {
        return negative ? -0.0 : 0.0;
    }
    if (keep < static_cast<long long>(digits.size())) {
        digits.resize(static_cast<std::size_t>(keep));
    }
    const std::string truncated = (negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent + 1);
    return std::strtod(truncated.c_str(), nullptr);
}

} // namespace MerrowinLab::Utils
