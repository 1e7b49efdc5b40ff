/*
 * Scales the UiLabel on the same object, or does nothing without one. Font size goes through the
 * theme's font rule, while letter spacing is simply multiplied by the density.
 */
#include "toolkit/gui/scalers/DensityScalerUiLabel.h"

#include "engine/scene/SceneObject.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void DensityScalerUiLabel::Scale()
{
    auto* label = Owner().GetComponent<UiLabel>();
    if (!label) {
        return;
    }
    if (_fontSize) {
        label->SetFontSize(ThemeRules::Font(label->FontSize()));
    }
    if (_letterSpacing) {
        label->SetLetterSpacing(label->LetterSpacing() * ThemeRules::Density());
    }
}

} // namespace PVA::GUI
