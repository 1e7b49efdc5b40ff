/*
 * Scales the Text on the same object, each property behind its own flag, and does nothing without
 * a Text.
 */
#include "toolkit/gui/scalers/DensityScalerRichText.h"

#include "engine/scene/SceneObject.h"

#include <cstdint>
#include "engine/scene/text/Text.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void DensityScalerRichText::Scale()
{
    auto* text = Owner().GetComponent<engine::Text>();
    if (!text) {
        return;
    }
    if (_fontSize) {
        // The cast drops the fraction before the font rule runs, so 14.7 enters as 14.
        text->SetFontSize(static_cast<float>(ThemeRules::Font(static_cast<std::int32_t>(text->FontSize()))));
    }
    if (_letterSpacing) {
        text->SetLetterSpacing(text->LetterSpacing() * ThemeRules::Density());
    }
}

} // namespace PVA::GUI
