#pragma once

#include "engine/scene/text/ITextMeasurer.h"

#include <memory>

namespace engine::qt {

class QtFontLibrary;

// Glyph metrics from the font files (QRawFont, unhinted), read at a large reference size and
// scaled to size 1.
class QtTextMeasurer : public ITextMeasurer {
public:
    explicit QtTextMeasurer(std::shared_ptr<QtFontLibrary> fonts) : fonts_(std::move(fonts)) {}

    FaceMetrics Metrics(const FontFace& face) override;
    void Advances(const FontFace& face, std::span<const char32_t> codePoints, std::span<float> advances) override;

private:
    std::shared_ptr<QtFontLibrary> fonts_;
};

} // namespace engine::qt
