#include "engine/scene/text/FixedAdvanceTextMeasurer.h"

namespace engine {

FaceMetrics FixedAdvanceTextMeasurer::Metrics(const FontFace&)
{
    return FaceMetrics{};
}

void FixedAdvanceTextMeasurer::Advances(const FontFace& face, std::span<const char32_t> codePoints, std::span<float> advances)
{
    const float glyph = IsBold(face.style) ? BoldAdvance : Advance;
    for (std::size_t i = 0; i < codePoints.size() && i < advances.size(); ++i) {
        const char32_t c = codePoints[i];
        advances[i] = c == U'\n' ? 0 : (c == U' ' ? SpaceAdvance : glyph);
    }
}

} // namespace engine
