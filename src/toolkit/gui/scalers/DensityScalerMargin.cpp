/*
 * Multiplies the flagged edge offsets by the density and writes the others back unchanged.
 */
#include "toolkit/gui/scalers/DensityScalerMargin.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void DensityScalerMargin::Scale()
{
    engine::RectTransform& rect = Transform();
    const float d = ThemeRules::Density();
    engine::Vector2 min = rect.OffsetMin();
    engine::Vector2 max = rect.OffsetMax();
    // The min offset holds left and bottom, the max right and top. At density 2 with only _left
    // set, min (8, 4) becomes (16, 4).
    min.x *= _left ? d : 1;
    min.y *= _bottom ? d : 1;
    max.x *= _right ? d : 1;
    max.y *= _top ? d : 1;
    rect.SetOffsetMin(min);
    rect.SetOffsetMax(max);
}

} // namespace PVA::GUI
