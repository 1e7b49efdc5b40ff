/*
 * Scales an axis at most once, even with both its flags set: at density 3, x 10 becomes 30 with
 * _left and _right.
 */
#include "toolkit/gui/scalers/DensityScalerPosition.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void DensityScalerPosition::Scale()
{
    engine::RectTransform& rect = Transform();
    const float d = ThemeRules::Density();
    engine::Vector2 p = rect.AnchoredPosition();
    p.x *= (_left || _right) ? d : 1;
    p.y *= (_top || _bottom) ? d : 1;
    rect.SetAnchoredPosition(p);
}

} // namespace PVA::GUI
