/*
 * Replaces the multiplier of the Image on the same object with what ThemeRules::Corner makes of
 * it; without an Image nothing happens.
 */
#include "toolkit/gui/scalers/DensityScalePixelPerUnitMult.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void DensityScalePixelPerUnitMult::Scale()
{
    if (auto* image = Owner().GetComponent<engine::Image>()) {
        image->SetPixelsPerUnitMultiplier(ThemeRules::Corner(image->PixelsPerUnitMultiplier()));
    }
}

} // namespace PVA::GUI
