#pragma once

#include "engine/scene/text/GlyphMetricsCache.h"

#include <cstdint>
#include <memory>

namespace engine {

// The process's text measurer: the font backend installed by the app (the Qt one), or fixed
// advances until one is installed. Main thread only; tests may Reset().
class TextMeasurers {
public:
    // Replaces the measurer; texts measured with the old one measure again on next use.
    static void Install(std::shared_ptr<ITextMeasurer> measurer);
    // Back to the fixed-advance measurer.
    static void Reset();
    static GlyphMetricsCache& Glyphs();
    // Changes with every Install or Reset.
    static std::uint64_t Generation();
};

} // namespace engine
