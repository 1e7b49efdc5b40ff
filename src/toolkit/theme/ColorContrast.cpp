/*
 * Derives a contrast ratio from the relative luminance of two colours; alpha is not read.
 */
#include "toolkit/theme/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

namespace {

float Luminance(engine::Color c)
{
    const auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

} // namespace

float ColorContrast::Ratio(engine::Color a, engine::Color b)
{
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // White and black give 1.05 / 0.05 = 21 in either argument order, and the offset keeps the
    // divisor above zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace PVA::GUI
