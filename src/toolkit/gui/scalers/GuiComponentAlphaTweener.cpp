/*
 * Writes AlphaValue straight to the images, with no tween, and only if ApplyToChildren is set.
 */
#include "toolkit/gui/scalers/GuiComponentAlphaTweener.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void GuiComponentAlphaTweener::Recalculate()
{
    if (!ApplyToChildren) {
        return;
    }
    for (engine::Image* image : Owner().GetComponentsInChildren<engine::Image>(true)) {
        // With the flag on and AlphaValue 0.5, an image at 0.3 stays and one at 0.8 becomes 0.5.
        if (!(DoNotApplyOnLowerAlpha && image->Alpha() < AlphaValue)) {
            image->SetAlpha(AlphaValue);
        }
    }
}

} // namespace PVA::GUI
