#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace engine::qt {

// The drawing steps of sprite images, in a graphic's own space: the rect's top-left is (0, 0) and
// y grows downwards, so "clockwise" is clockwise on screen and angles are Qt's (0 points right,
// 90 up).
class SpritePainter {
public:
    // Nine pieces: the corners keep their size, the edges stretch along one axis, the centre along
    // both. `source` is the border in sprite pixels, `target` in rect units (both left, top,
    // right, bottom); the caller has already fitted `target` into the rect.
    static void DrawSliced(QPainter& painter, const QImage& sprite, const QMarginsF& source, const QMarginsF& target,
                           const QRectF& rect, bool fillCenter);

    // The sprite repeated from the rect's bottom-left corner, each copy `tileSize` rect units.
    static void DrawTiled(QPainter& painter, const QImage& sprite, const QSizeF& tileSize, const QRectF& rect);

    // The part of the rect a radial fill shows: a pie around `centre` starting at `startDegrees`
    // and sweeping `amount` (0..1) of `spanDegrees`.
    static QPainterPath RadialFill(const QRectF& rect, QPointF centre, double startDegrees, double spanDegrees,
                                   double amount, bool clockwise);

    // The part of the rect a linear fill shows, growing from one edge.
    enum class Edge { Left, Right, Top, Bottom };
    static QRectF LinearFill(const QRectF& rect, Edge from, double amount);

    // The sprite with each pixel's colour multiplied by `tint` (its alpha is left to the painter's opacity).
    static QImage Tinted(const QImage& sprite, const QColor& tint);
};

} // namespace engine::qt
