#pragma once

#include "engine/scene/text/ITextMeasurer.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Remembers what a measurer said, per face: its vertical metrics and the advance of every code
// point asked for, so that laying out a known text is table lookups only.
class GlyphMetricsCache {
public:
    explicit GlyphMetricsCache(std::shared_ptr<ITextMeasurer> measurer);

    ITextMeasurer& Measurer() const { return *measurer_; }
    const FaceMetrics& Metrics(const FontFace& face) { return FaceFor(face).metrics; }
    // Advance at size 1.
    float Advance(const FontFace& face, char32_t codePoint);

private:
    // Code points below this have a slot in a flat table (Latin, Greek, Cyrillic, punctuation).
    static constexpr char32_t DenseLimit = 0x2100;

    struct Face {
        FaceMetrics metrics;
        std::vector<float> dense;                   // negative: not asked yet
        std::unordered_map<char32_t, float> sparse;
    };

    Face& FaceFor(const FontFace& face);
    float Ask(const FontFace& face, char32_t codePoint);

    std::shared_ptr<ITextMeasurer> measurer_;
    std::unordered_map<FontFace, Face, FontFaceHash> faces_;
    const FontFace* lastKey_ = nullptr;
    Face* lastFace_ = nullptr;
};

} // namespace engine
