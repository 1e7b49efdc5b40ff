#pragma once

#include "engine/scene/text/RichText.h"
#include "engine/scene/text/TextGenerationSettings.h"
#include "engine/scene/text/TextLayout.h"

namespace engine {

// Lays a text out in a box with the installed measurer's glyph advances: lines broken at blanks
// (a word longer than the line at characters), line feeds, alignment, line and letter spacing,
// truncation, and best fit, which picks the largest whole size between the minimum and the
// maximum at which the text fits the box without splitting a word (the minimum when none does).
class TextGenerator {
public:
    static TextLayout Generate(const RichText& text, const TextGenerationSettings& settings);
};

} // namespace engine
