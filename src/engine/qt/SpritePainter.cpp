/*
 * Low-level sprite drawing and fill shapes, without state of its own. The drawing functions work
 * in whatever space the painter's transform sets up, with y down; the fill functions compute areas
 * for a caller to clip to or paint. Tinted works on pixels alone and needs no painter.
 */
#include "engine/qt/SpritePainter.h"

#include <QBrush>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::qt {

// Source borders are in sprite pixels and target borders in the rect's units, so corners can be
// drawn at another scale than the sprite's.
void SpritePainter::DrawSliced(QPainter& painter, const QImage& sprite, const QMarginsF& source,
                               const QMarginsF& target, const QRectF& rect, bool fillCenter)
{
    const double w = sprite.width();
    const double h = sprite.height();
    // Clamped so that a border larger than the sprite cannot read outside it.
    const double sl = std::clamp(source.left(), 0.0, w);
    // The left border takes precedence: on a sprite 10 wide, borders of 8 and 5 become 8 and 2.
    const double sr = std::clamp(source.right(), 0.0, w - sl);
    const double st = std::clamp(source.top(), 0.0, h);
    const double sb = std::clamp(source.bottom(), 0.0, h - st);

    const std::array<double, 4> srcX{0, sl, w - sr, w};
    const std::array<double, 4> srcY{0, st, h - sb, h};
    // The cuts between the three columns: a rect from 0 to 100 with borders 20 and 30 is cut at 20
    // and 70.
    const std::array<double, 4> dstX{rect.left(), rect.left() + target.left(), rect.right() - target.right(), rect.right()};
    const std::array<double, 4> dstY{rect.top(), rect.top() + target.top(), rect.bottom() - target.bottom(), rect.bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) {
                continue;
            }
            const QRectF from(QPointF(srcX[col], srcY[row]), QPointF(srcX[col + 1], srcY[row + 1]));
            const QRectF to(QPointF(dstX[col], dstY[row]), QPointF(dstX[col + 1], dstY[row + 1]));
            // A zero border makes an empty strip, and target borders wider than the rect give the
            // middle a negative size; both are skipped.
            if (from.isEmpty() || to.isEmpty()) {
                continue;
            }
            painter.drawImage(to, sprite, from);
        }
    }
}

void SpritePainter::DrawTiled(QPainter& painter, const QImage& sprite, const QSizeF& tileSize, const QRectF& rect)
{
    // Also keeps the divisions below from dividing by zero.
    if (tileSize.isEmpty() || sprite.isNull()) {
        return;
    }
    QBrush brush(sprite);
    const double sx = tileSize.width() / sprite.width();
    const double sy = tileSize.height() / sprite.height();
    // Whole tiles start at the bottom-left corner; a cut tile, if any, is at the top and right.
    const double offsetY = rect.bottom() - tileSize.height() * std::ceil(rect.height() / tileSize.height());
    brush.setTransform(QTransform(sx, 0, 0, sy, rect.left(), offsetY));
    painter.fillRect(rect, brush);
}

QPainterPath SpritePainter::RadialFill(const QRectF& rect, QPointF centre, double startDegrees, double spanDegrees,
                                       double amount, bool clockwise)
{
    QPainterPath path;
    amount = std::clamp(amount, 0.0, 1.0);
    if (amount <= 0) {
        return path;
    }
    // A full fill is the plain rect, exact and without a path intersection.
    if (amount >= 1) {
        path.addRect(rect);
        return path;
    }
    // A circle around the whole rect, so that the pie reaches the far corners.
    double radius = 1;
    for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        // From a corner of a 30x40 rect the farthest corner is 50 away, so the radius is 51; the
        // extra 1 keeps the arc clear of that corner.
        radius = std::max(radius, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()) + 1);
    }
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    path.moveTo(centre);
    // Positive sweeps run counter-clockwise in Qt, hence the sign. Start 90, span 360 and amount
    // 0.25 clockwise cover the quarter from top to right.
    path.arcTo(circle, startDegrees, spanDegrees * amount * (clockwise ? -1 : 1));
    path.closeSubpath();
    QPainterPath bounds;
    bounds.addRect(rect);
    return path.intersected(bounds);
}

// The filled part stays attached to the given edge: 0.25 from the right of a rect from 0 to 100
// gives 75 to 100.
QRectF SpritePainter::LinearFill(const QRectF& rect, Edge from, double amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    const double w = rect.width() * amount;
    const double h = rect.height() * amount;
    switch (from) {
    case Edge::Left:
        return {rect.left(), rect.top(), w, rect.height()};
    case Edge::Right:
        return {rect.right() - w, rect.top(), w, rect.height()};
    case Edge::Top:
        return {rect.left(), rect.top(), rect.width(), h};
    case Edge::Bottom:
        return {rect.left(), rect.bottom() - h, rect.width(), h};
    }
    return rect;
}

QImage SpritePainter::Tinted(const QImage& sprite, const QColor& tint)
{
    // Channels here are already multiplied by alpha. Scaling them by at most 1 keeps them no
    // larger than alpha, as the format requires; the tint's own alpha is ignored.
    QImage out = sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = tint.red();
    const int g = tint.green();
    const int b = tint.blue();
    if (r == 255 && g == 255 && b == 255) {
        return out;
    }
    for (int y = 0; y < out.height(); ++y) {
        // scanLine detaches shared pixel data, so the caller's sprite stays unchanged.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Integer arithmetic rounds down: channel 200 with tint 128 gives 25600 / 255 = 100.
            line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p));
        }
    }
    return out;
}

} // namespace engine::qt
