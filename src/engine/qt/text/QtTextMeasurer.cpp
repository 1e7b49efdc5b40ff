/*
 * Answers metric questions in units of a font size of 1, so a caller multiplies by its own size.
 * Both methods load the face at one large reference size and divide by it, and both hand over to
 * the fixed-advance measurer when no font could be loaded.
 */
#include "engine/qt/text/QtTextMeasurer.h"

#include "engine/qt/text/QtFontLibrary.h"
#include "engine/scene/text/FixedAdvanceTextMeasurer.h"

#include <QString>

namespace engine::qt {

namespace {

// Large enough that whole-pixel rounding inside the font engine does not show after scaling down.
constexpr float ReferenceSize = 1000;

} // namespace

FaceMetrics QtTextMeasurer::Metrics(const FontFace& face)
{
    const QRawFont& font = fonts_->Font(face, ReferenceSize);
    if (!font.isValid()) {
        return FixedAdvanceTextMeasurer().Metrics(face);
    }
    return FaceMetrics{static_cast<float>(font.ascent() / ReferenceSize), static_cast<float>(font.descent() / ReferenceSize),
                       static_cast<float>(font.leading() / ReferenceSize)};
}

void QtTextMeasurer::Advances(const FontFace& face, std::span<const char32_t> codePoints, std::span<float> advances)
{
    const QRawFont& font = fonts_->Font(face, ReferenceSize);
    if (!font.isValid()) {
        FixedAdvanceTextMeasurer().Advances(face, codePoints, advances);
        return;
    }
    // Stops at the shorter of the two spans. Each code point is looked up alone, so its advance
    // does not depend on its neighbours and includes no kerning.
    for (std::size_t i = 0; i < codePoints.size() && i < advances.size(); ++i) {
        const char32_t cp = codePoints[i];
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&cp, 1));
        float advance = 0;
        for (const QPointF& a : font.advancesForGlyphIndexes(glyphs)) {
            advance += static_cast<float>(a.x());
        }
        // An advance of 600 at the reference size is stored as 0.6, which makes 12 at size 20.
        advances[i] = advance / ReferenceSize;
    }
}

} // namespace engine::qt
