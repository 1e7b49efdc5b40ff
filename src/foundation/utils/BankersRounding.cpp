#include "foundation/utils/BankersRounding.h"

#include <cmath>

namespace MerrowinLab::Utils {

double BankersRounding::Round(double value)
{
    // Exact, whatever the current floating-point rounding mode.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double BankersRounding::Round(double value, int digits)
{
    if (!std::isfinite(value)) {
        return value;
    }
    if (digits <= 0) {
        return Round(value);
    }
    const double power = std::pow(10.0, digits > 15 ? 15 : digits);
    const double scaled = value * power;
    const double whole = std::trunc(scaled);
    // A product such as 0.125 * 100 may land a hair off the half it stands for.
    if (std::fabs(std::fabs(scaled - whole) - 0.5) < 1e-9) {
        return Round(whole + std::copysign(0.5, scaled)) / power;
    }
    return std::round(scaled) / power;
}

} // namespace MerrowinLab::Utils
