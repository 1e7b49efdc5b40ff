/*
 * Keeps one process-wide glyph cache in a function-local static; installing a measurer swaps the
 * cache and raises a counter, and asking for glyphs builds the fixed-advance fallback on demand.
 */
#include "engine/scene/text/TextMeasurers.h"

#include "engine/scene/text/FixedAdvanceTextMeasurer.h"

namespace engine {

namespace {

struct Registry {
    std::unique_ptr<GlyphMetricsCache> glyphs;
    std::uint64_t generation = 1;
};

Registry& State()
{
    static Registry registry;
    return registry;
}

} // namespace

void TextMeasurers::Install(std::shared_ptr<ITextMeasurer> measurer)
{
    Registry& r = State();
    r.glyphs = measurer ? std::make_unique<GlyphMetricsCache>(std::move(measurer)) : nullptr;
    ++r.generation;
}

void TextMeasurers::Reset()
{
    Install(nullptr);
}

// The reference lasts only until the next Install or Reset, which destroys the cache behind it.
GlyphMetricsCache& TextMeasurers::Glyphs()
{
    Registry& r = State();
    if (!r.glyphs) {
        r.glyphs = std::make_unique<GlyphMetricsCache>(std::make_shared<FixedAdvanceTextMeasurer>());
    }
    return *r.glyphs;
}

std::uint64_t TextMeasurers::Generation()
{
    return State().generation;
}

} // namespace engine
