/*
 * Copies a padding record and scales one edge of the copy, leaving the other edges and the
 * caller's record as they were.
 */
#include "toolkit/rect/RectOffsetExtensions.h"

#include "foundation/utils/BankersRounding.h"

namespace PVA::Core::Models {

namespace {
float Scaled(float value, float scale)
{
    // Scaling 5 by 0.5 gives 2.5 and rounds to 2, while 7 by 0.5 gives 3.5 and rounds to 4.
    return static_cast<float>(MerrowinLab::Utils::BankersRounding::Round(static_cast<double>(value) * scale));
}
} // namespace

engine::RectOffset RectOffsetExtensions::ScaleTop(const engine::RectOffset& rectOffset, float scale)
{
    engine::RectOffset out = rectOffset;
    out.top = Scaled(rectOffset.top, scale);
    return out;
}

engine::RectOffset RectOffsetExtensions::ScaleBottom(const engine::RectOffset& rectOffset, float scale)
{
    engine::RectOffset out = rectOffset;
    out.bottom = Scaled(rectOffset.bottom, scale);
    return out;
}

} // namespace PVA::Core::Models
