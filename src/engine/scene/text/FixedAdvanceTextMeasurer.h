#pragma once

#include "engine/scene/text/ITextMeasurer.h"

namespace engine {

// Metrics without a font: every character is 0.5 em wide (bold 0.6 em), a space 0.25 em, a line
// feed nothing. Serves builds and tests without the Qt backend, so text layout still behaves.
class FixedAdvanceTextMeasurer : public ITextMeasurer {
public:
    static constexpr float Advance = 0.5f;
    static constexpr float BoldAdvance = 0.6f;
    static constexpr float SpaceAdvance = 0.25f;

    FaceMetrics Metrics(const FontFace& face) override;
    void Advances(const FontFace& face, std::span<const char32_t> codePoints, std::span<float> advances) override;
};

} // namespace engine
