#include "engine/scene/text/GlyphMetricsCache.h"

namespace engine {

GlyphMetricsCache::GlyphMetricsCache(std::shared_ptr<ITextMeasurer> measurer) : measurer_(std::move(measurer)) {}

GlyphMetricsCache::Face& GlyphMetricsCache::FaceFor(const FontFace& face)
{
    // Runs of one face are the common case: skip the hash lookup for them.
    if (lastKey_ && *lastKey_ == face) {
        return *lastFace_;
    }
    auto it = faces_.find(face);
    if (it == faces_.end()) {
        Face entry;
        entry.metrics = measurer_->Metrics(face);
        entry.dense.assign(DenseLimit, -1.0f);
        it = faces_.emplace(face, std::move(entry)).first;
    }
    lastKey_ = &it->first;
    lastFace_ = &it->second;
    return it->second;
}

float GlyphMetricsCache::Ask(const FontFace& face, char32_t codePoint)
{
    float advance = 0;
    measurer_->Advances(face, std::span<const char32_t>(&codePoint, 1), std::span<float>(&advance, 1));
    return advance;
}

float GlyphMetricsCache::Advance(const FontFace& face, char32_t codePoint)
{
    Face& entry = FaceFor(face);
    if (codePoint < DenseLimit) {
        float& slot = entry.dense[codePoint];
        if (slot < 0) {
            slot = Ask(face, codePoint);
        }
        return slot;
    }
    if (auto it = entry.sparse.find(codePoint); it != entry.sparse.end()) {
        return it->second;
    }
    const float advance = Ask(face, codePoint);
    entry.sparse.emplace(codePoint, advance);
    return advance;
}

} // namespace engine
