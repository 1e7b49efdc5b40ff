#pragma once

#include "shell/FontPresetModifier.h"

#include <cstdint>

namespace PVA::GUI {

// A preset resolved for this screen: the size in pixels, spacing, style flags and modifier.
struct FontPresetData {
    std::int32_t FontSize = 0;
    float LetterSpacing = 0;
    std::int32_t FontStyles = 0;
    FontPresetModifier Modifier = FontPresetModifier::None;
};

} // namespace PVA::GUI
