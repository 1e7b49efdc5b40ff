#pragma once

#include "engine/scene/text/FontFace.h"

#include <span>

namespace engine {

// Vertical metrics of a face for a font size of 1 (they scale linearly with the size).
struct FaceMetrics {
    float ascent = 0.8f;  // baseline to the top of the line
    float descent = 0.2f; // baseline to the bottom of the line, positive
    float lineGap = 0;    // extra space between lines

    float LineHeight() const { return ascent + descent + lineGap; }
};

// The font backend the text layout asks for glyph metrics, unhinted so that they scale linearly
// with the size. The scene has no font code of its own; the Qt backend implements this with the
// DejaVu files. Main thread only.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual FaceMetrics Metrics(const FontFace& face) = 0;
    // The advance width of each code point at size 1, written to `advances` (same length).
    virtual void Advances(const FontFace& face, std::span<const char32_t> codePoints, std::span<float> advances) = 0;
};

} // namespace engine
