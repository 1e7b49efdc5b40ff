#pragma once

#include "engine/scene/text/FontFace.h"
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

// The renderer's style of preset style flags: bit 0 bold, bit 1 italic; the others it cannot draw.
inline engine::FontStyle ToFontStyle(std::int32_t flags) { return engine::MakeFontStyle((flags & 1) != 0, (flags & 2) != 0); }

} // namespace PVA::GUI
