/*
 * Draws text and input carets with a painter already set up for the graphic. Paint picks the
 * routine by the graphic's actual type. Text arrives laid out in runs, so only glyph lookup,
 * colour and clipping happen here. Both routines multiply alpha into the opacity they were given
 * and put that opacity back afterwards.
 */
#include "engine/qt/text/QtTextPainter.h"

#include "engine/qt/QtColor.h"
#include "engine/qt/text/QtFontLibrary.h"
#include "engine/scene/input/InputCaret.h"
#include "engine/scene/text/Text.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace engine::qt {

bool QtTextPainter::Paint(QPainter& painter, const GraphicEntry& entry, const QRectF& rect)
{
    if (const auto* text = dynamic_cast<const Text*>(entry.graphic)) {
        PaintText(painter, *text, rect);
        return true;
    }
    if (const auto* caret = dynamic_cast<const InputCaret*>(entry.graphic)) {
        PaintCaret(painter, *caret);
        return true;
    }
    // False tells the caller that nothing was drawn; a null graphic ends here too, as both casts
    // then give null.
    return false;
}

void QtTextPainter::PaintText(QPainter& painter, const Text& text, const QRectF& rect)
{
    const TextLayout& layout = text.Layout();
    const double opacity = painter.opacity();
    // Ink stays near its element, whatever size a text asks for: a few units for overhanging
    // glyphs, and on an axis the text may overflow, at most the element's own size beyond it.
    constexpr qreal Overhang = 4;
    const qreal across = text.HorizontalOverflow() == HorizontalWrapMode::Overflow ? rect.width() : Overhang;
    const qreal down = text.VerticalOverflow() == VerticalWrapMode::Overflow ? rect.height() : Overhang;
    painter.save();
    // For a rect 100 wide, ink may reach from -100 to 200 if the text overflows horizontally, and
    // otherwise from -4 to 104. Intersecting keeps any clip already set on the painter.
    painter.setClipRect(rect.adjusted(-across, -down, across, down), Qt::IntersectClip);
    for (const TextRun& run : layout.runs) {
        const QRawFont& font = fonts_->Font(run.face, run.size);
        if (!font.isValid() || run.codePoints.empty()) {
            continue;
        }
        QList<quint32> glyphs;
        glyphs.reserve(static_cast<qsizetype>(run.codePoints.size()));
        for (const char32_t cp : run.codePoints) {
            const QList<quint32> one = font.glyphIndexesForString(QString::fromUcs4(&cp, 1));
            // Glyphs and positions are matched by index, so a code point without a glyph must
            // still add an entry. Index 0 is the font's missing-glyph shape; skipping it would
            // shift all later glyphs onto the wrong positions.
            glyphs.append(one.isEmpty() ? 0 : one.front());
        }
        QList<QPointF> positions;
        positions.reserve(static_cast<qsizetype>(run.positions.size()));
        for (const Vector2& p : run.positions) {
            positions.append(QPointF(p.x, p.y));
        }
        QGlyphRun glyphRun;
        glyphRun.setRawFont(font);
        glyphRun.setGlyphIndexes(glyphs);
        glyphRun.setPositions(positions);
        const Color color = run.ownColor ? run.color : text.GetColor();
        // Starts from the saved opacity each time, so one run's alpha does not carry over to the
        // next. A run with its own alpha of 0.5 under an opacity of 0.5 is drawn at 0.25, while a
        // run in the text's colour keeps the incoming opacity.
        painter.setOpacity(opacity * (run.ownColor ? std::clamp(run.color.a, 0.0f, 1.0f) : 1.0));
        painter.setPen(ToQColorRgb(color));
        painter.drawGlyphRun(QPointF(0, 0), glyphRun);
    }
    painter.restore();
    painter.setOpacity(opacity);
}

void QtTextPainter::PaintCaret(QPainter& painter, const InputCaret& caret)
{
    const double opacity = painter.opacity();
    const Color selection = caret.SelectionColor();
    painter.setOpacity(opacity * std::clamp(selection.a, 0.0f, 1.0f));
    for (const Rect& r : caret.SelectionRects()) {
        painter.fillRect(QRectF(r.x, r.y, r.width, r.height), ToQColorRgb(selection));
    }
    // The selection's alpha must not fade the caret, which is drawn after the selection and so
    // lies on top of it.
    painter.setOpacity(opacity);
    if (caret.CaretVisible()) {
        const Rect& r = caret.CaretRect();
        painter.fillRect(QRectF(r.x, r.y, r.width, r.height), ToQColorRgb(caret.GetColor()));
    }
}

} // namespace engine::qt
