/*
 * Converts the rect's size by the density at start and announces the result to subscribers.
 */
#include "toolkit/gui/scalers/DensityScalerSizeDelta.h"

#include "engine/scene/RectTransform.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

engine::Vector2 DensityScalerSizeDelta::PerFlag(engine::Vector2 v, float factor) const
{
    return {_width ? v.x * factor : v.x, _height ? v.y * factor : v.y};
}

engine::Vector2 DensityScalerSizeDelta::GetSizeDelta() const
{
    return _rectKnown ? PerFlag(Transform().SizeDelta(), ThemeRules::Density()) : engine::Vector2{0, 0};
}

void DensityScalerSizeDelta::SetSizeDelta(engine::Vector2 size)
{
    if (_rectKnown) {
        // Divides where GetSizeDelta multiplies: at density 2 with only _width set, (100, 50) is
        // stored as (50, 50).
        Transform().SetSizeDelta(PerFlag(size, 1 / ThemeRules::Density()));
    }
}

void DensityScalerSizeDelta::Scale()
{
    // Must come first: until it is set GetSizeDelta returns (0, 0), which would collapse the rect.
    _rectKnown = true;
    Transform().SetSizeDelta(GetSizeDelta());
    // Set before the callbacks, so subscribers already see Initialized() as true.
    _initialized = true;
    _onInitialize.Invoke(GetSizeDelta());
}

} // namespace PVA::GUI
