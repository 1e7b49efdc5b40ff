/*
 * Turns a scene's draw list into pixels of one reused image. Render skips unchanged frames;
 * otherwise Draw walks the entries in list order, sets mask clip and opacity, and DrawEntry picks
 * the drawing routine by the graphic's type. Scene coordinates have y up and image pixels y down,
 * so small helpers do the flips. Simple and sliced sprites and SVG icons that stand upright are
 * drawn at whole pixels from cached images. One painter serves the whole frame: the transform is
 * set afresh for an entry, while clip and render hints carry over and must be left as found.
 */
#include "engine/qt/SceneRenderer.h"

#include "engine/qt/QtColor.h"
#include "engine/qt/SpritePainter.h"
#include "engine/scene/Image.h"
#include "engine/scene/LineMesh.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SvgImage.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace engine::qt {

namespace {

QSize PixelSize(Vector2 size)
{
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

// Screen pixels (y up) to image pixels (y down).
QPointF ToDevice(Vector2 screen, float screenHeight)
{
    return {screen.x, screenHeight - screen.y};
}

// The graphic's local space (y up) to image pixels.
QTransform LocalToDevice(const Matrix2D& m, float screenHeight)
{
    // QTransform computes y' = m12 * x + m22 * y + dy, so the negated b and d together with
    // screenHeight - ty give screenHeight - (b * x + d * y + ty).
    return {m.a, -m.b, m.c, -m.d, m.tx, screenHeight - m.ty};
}

// The rect's own drawing space (top-left at the origin, y down) to image pixels.
QTransform RectToDevice(const GraphicEntry& entry, float screenHeight)
{
    // Drawing point (0, 0) becomes the rect's top-left corner: with y 20 and height 100 it lands
    // at local y 120. Qt applies the left factor of a product first, so the flip has to stand on
    // the left.
    const QTransform flip(1, 0, 0, -1, entry.rect.x, entry.rect.y + entry.rect.height);
    return flip * LocalToDevice(entry.toScreen, screenHeight);
}

// A part of the graphic's rect (local, y up) in the rect's drawing space.
QRectF InRectSpace(const Rect& part, const Rect& whole)
{
    // For a whole of y 20, height 100 and a part of y 50, height 30, the part's top is 120 - 80 =
    // 40 below the whole's top.
    return {part.x - whole.x, (whole.y + whole.height) - (part.y + part.height), part.width, part.height};
}

// The whole pixels an area covers when the transform only moves and scales it (no rotation,
// no mirroring); absent otherwise.
std::optional<QRect> UprightPixels(const QTransform& t, const QRectF& area)
{
    // Transform types are ordered by complexity, so anything above TxScale rotates, shears or
    // projects. A zero scale is turned away together with mirroring.
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0) {
        return std::nullopt;
    }
    const QRectF mapped = t.mapRect(area);
    // The edges are rounded, not the size, so areas that touch still touch in pixels: 10.4 to 20.6
    // becomes 10 to 21, and a neighbour starting at 20.6 starts at 21 too. A very thin area can
    // come out empty, which callers check for.
    const auto left = static_cast<int>(std::lround(mapped.left()));
    const auto top = static_cast<int>(std::lround(mapped.top()));
    return QRect(left, top, static_cast<int>(std::lround(mapped.right())) - left,
                 static_cast<int>(std::lround(mapped.bottom())) - top);
}

// Expects corners in the order bottom-left, top-left, top-right, bottom-right, compared to a
// thousandth of a pixel. A quad turned by exactly 90 degrees fails the test and takes the general
// path in ApplyClip, which clips to the same area.
bool IsAxisAligned(const QPolygonF& quad)
{
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-3; };
    return (same(quad[0].x(), quad[1].x()) && same(quad[2].x(), quad[3].x()) && same(quad[1].y(), quad[2].y()) &&
            same(quad[0].y(), quad[3].y()));
}

// Where a filled image shows, in its drawing space.
QPainterPath FillArea(const engine::Image& image, const QRectF& r)
{
    using Method = engine::Image::FillMethod;
    using Edge = SpritePainter::Edge;
    const double amount = image.FillAmount();
    const bool clockwise = image.FillClockwise();
    // The mask keeps the origin within 0 to 3, the index range of the four-entry tables below.
    const int origin = image.FillOrigin() & 3;
    QPainterPath path;
    switch (image.GetFillMethod()) {
    case Method::Horizontal:
        path.addRect(SpritePainter::LinearFill(r, origin == 1 ? Edge::Right : Edge::Left, amount));
        return path;
    case Method::Vertical:
        path.addRect(SpritePainter::LinearFill(r, origin == 1 ? Edge::Top : Edge::Bottom, amount));
        return path;
    case Method::Radial90: {
        // Bottom-left, top-left, top-right, bottom-right corner; the quarter each one opens to.
        const QPointF corners[] = {r.bottomLeft(), r.topLeft(), r.topRight(), r.bottomRight()};
        // Degrees as Qt counts them: 0 points right and angles grow counter-clockwise. The
        // bottom-left corner opens to 0 to 90; a clockwise fill starts at the far end, 90, and
        // sweeps back to 0.
        const double from[] = {0, 270, 180, 90};
        return SpritePainter::RadialFill(r, corners[origin], from[origin] + (clockwise ? 90 : 0), 90, amount, clockwise);
    }
    case Method::Radial180: {
        // Bottom, left, top, right edge centre; the half each one opens to.
        const QPointF centres[] = {{r.center().x(), r.bottom()}, {r.left(), r.center().y()},
                                   {r.center().x(), r.top()}, {r.right(), r.center().y()}};
        const double from[] = {0, 270, 180, 90};
        // Same scheme with half turns: from the bottom centre, a clockwise fill starts at 180
        // (left) and sweeps over the top to 0 (right).
        return SpritePainter::RadialFill(r, centres[origin], from[origin] + (clockwise ? 180 : 0), 180, amount, clockwise);
    }
    case Method::Radial360: {
        const double start[] = {270, 0, 90, 180}; // bottom, right, top, left
        return SpritePainter::RadialFill(r, r.center(), start[origin], 360, amount, clockwise);
    }
    }
    // A method that matches no case gives an empty path.
    return path;
}

// Fractions are cut off: 7.9 gives 7 cells, and 0.5 gives 0, which makes DrawGrid draw nothing.
int CellCount(float value)
{
    if (!(value >= 1)) { // also NaN
        return 0;
    }
    // The limit is applied before the cast because converting an infinite or huge float to int is
    // undefined.
    return static_cast<int>(std::min(value, static_cast<float>(SceneRenderer::MaxGridCells)));
}

// Qt hands an area of more than 95 rows to its worker threads in chunks of rows; for one-pixel
// lines and plain blits that hand-over costs far more than the pixels, and under load the frame
// waits for the workers. Tall grids are drawn a band of rows at a time instead.
constexpr int GridBandRows = 64;

void DrawGrid(QPainter& painter, const Material& material, const QRectF& rect)
{
    const Color cells = material.GetColor("_Color");
    const int columns = CellCount(cells.b);
    const int rows = CellCount(cells.a);
    if (columns == 0 || rows == 0) {
        return;
    }
    QVector<QLineF> lines;
    // Both outer edges get a line, so 3 columns need 4 vertical lines; hence the 2 extra.
    lines.reserve(columns + rows + 2);
    for (int c = 0; c <= columns; ++c) {
        const double x = rect.left() + rect.width() * c / columns;
        lines.append(QLineF(x, rect.top(), x, rect.bottom()));
    }
    for (int r = 0; r <= rows; ++r) {
        const double y = rect.top() + rect.height() * r / rows;
        lines.append(QLineF(rect.left(), y, rect.right(), y));
    }
    painter.setPen(QPen(ToQColor(material.GetColor("_GridColor")), 0)); // cosmetic: one pixel wide
    const QTransform toDevice = painter.transform();
    // The two-pixel margin keeps lines on the rect's edges inside the bands, since a one-pixel
    // line reaches past its mathematical position.
    const QRect bounds = toDevice.mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2);
    // A rotated line would be cut at the band edges a hair off its own path: drawn whole.
    if (toDevice.type() > QTransform::TxScale || bounds.height() <= GridBandRows) {
        painter.drawLines(lines);
        return;
    }
    // A height of 200 takes four bands, starting 0, 64, 128 and 192 rows below the top. The last
    // may reach past the bounds, where there is nothing to draw.
    for (int top = bounds.top(); top <= bounds.bottom(); top += GridBandRows) {
        painter.save();
        // The band is given in image pixels, so the transform is reset while the clip is set and
        // put back for the lines. Intersecting keeps the mask clip in force, and restore removes
        // the band before the next one.
        painter.resetTransform();
        painter.setClipRect(QRect(bounds.left(), top, bounds.width(), GridBandRows), Qt::IntersectClip);
        painter.setTransform(toDevice);
        // One call a line: the painter blends a call's rows together.
        for (const QLineF& line : lines) {
            painter.drawLine(line);
        }
        painter.restore();
    }
}

// Draws an image at whole pixels, unscaled. Without smoothing the painter takes its direct blend,
// which draws the same pixels here, instead of the threaded row blend.
void DrawUnscaled(QPainter& painter, QPoint at, const QImage& image)
{
    // The transform stays reset afterwards, so callers must be done drawing in the rect's space.
    // Smoothing is switched back on because Draw enables it once for the whole frame.
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace

SceneRenderer::SceneRenderer(Scene& scene) : scene_(scene) {}

bool SceneRenderer::Render()
{
    // The size is compared as well because a resize needs a new image even when the scene reports
    // no change.
    if (!scene_.NeedsRedraw() && PixelSize(scene_.ScreenSize()) == image_.size()) {
        return false;
    }
    Draw(scene_.BuildDrawList());
    cache_.EndFrame();
    return true;
}

void SceneRenderer::Draw(const DrawList& list)
{
    const QSize size = PixelSize(list.screenSize);
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    image_.fill(Qt::black);
    // A screen of zero width or height gives a null image, on which no painter can work.
    if (image_.isNull()) {
        return;
    }
    // Clip set indices have meaning only within one draw list, so paths from the previous frame
    // are dropped.
    clipPaths_.assign(list.clipSets.size(), std::nullopt);

    QPainter painter(&image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // -1 matches the unclipped state of a new painter, so leading entries with clip set -1 cost no
    // clip call.
    int currentClip = -1;
    for (const GraphicEntry& entry : list.items) {
        if (!entry.drawn || entry.graphic == nullptr) {
            continue;
        }
        // The whole alpha goes into the painter's opacity, so the drawing routines use colours
        // without their alpha; otherwise it would count twice.
        const float alpha = entry.alpha * entry.graphic->Alpha() * entry.graphic->RendererAlpha();
        if (alpha <= 0) {
            continue;
        }
        // The clip is set again only when the set changes. A drawing routine or added painter that
        // alters it must therefore restore it, or the following entries of the same set are
        // clipped wrongly.
        if (entry.clipSet != currentClip) {
            ApplyClip(painter, list, entry.clipSet);
            currentClip = entry.clipSet;
        }
        painter.setOpacity(std::min(alpha, 1.0f));
        DrawEntry(painter, entry, list.screenSize.y);
    }
}

void SceneRenderer::ApplyClip(QPainter& painter, const DrawList& list, int clipSet)
{
    // The clip path is built in image pixels, so it must not pass through the previous entry's
    // transform.
    painter.resetTransform();
    if (clipSet < 0 || static_cast<std::size_t>(clipSet) >= list.clipSets.size()) {
        painter.setClipping(false);
        return;
    }
    auto& path = clipPaths_[static_cast<std::size_t>(clipSet)];
    // Built on first use in a frame and reused when a later entry returns to the same set.
    if (!path) {
        std::optional<QPainterPath> area;
        std::optional<QRectF> box; // while every quad so far is an upright rectangle
        bool upright = true;
        for (const ClipQuad& quad : list.clipSets[static_cast<std::size_t>(clipSet)].quads) {
            QPolygonF polygon;
            for (const Vector2& corner : quad) {
                polygon << ToDevice(corner, list.screenSize.y);
            }
            // Upright quads are merged as plain rectangles, far cheaper than intersecting paths: x
            // 0 to 100 and 50 to 150 leave 50 to 100. After the first tilted quad the rest go
            // through paths, upright or not; the box gathered so far is intersected at the end.
            if (upright && IsAxisAligned(polygon)) {
                const QRectF rect = polygon.boundingRect();
                box = box ? box->intersected(rect) : rect;
                continue;
            }
            upright = false;
            QPainterPath quadPath;
            quadPath.addPolygon(polygon);
            quadPath.closeSubpath();
            area = area ? area->intersected(quadPath) : quadPath;
        }
        // Marks the set as built even when it has no quads, so the work is not repeated for the
        // next entry.
        path.emplace();
        if (box) {
            QPainterPath boxPath;
            boxPath.addRect(*box);
            *path = area ? area->intersected(boxPath) : boxPath;
        } else if (area) {
            *path = *area;
        }
    }
    painter.setClipPath(*path);
}

void SceneRenderer::DrawEntry(QPainter& painter, const GraphicEntry& entry, float screenHeight)
{
    // Line meshes come first because their points are in the graphic's local space with y up; the
    // routines below draw in the rect's space with y down.
    if (const auto* mesh = dynamic_cast<const LineMesh*>(entry.graphic)) {
        DrawLines(painter, *mesh, entry, screenHeight);
        return;
    }
    painter.setTransform(RectToDevice(entry, screenHeight));
    const QRectF rect(0, 0, entry.rect.width, entry.rect.height);
    if (const auto* image = dynamic_cast<const engine::Image*>(entry.graphic)) {
        DrawImage(painter, *image, entry, rect);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(entry.graphic)) {
        DrawRawImage(painter, *raw, rect);
    } else if (const auto* svg = dynamic_cast<const SvgImage*>(entry.graphic)) {
        DrawSvg(painter, *svg, rect);
    } else {
        // Added painters are asked in the order they were added, until one returns true. A graphic
        // that none accepts is left undrawn.
        for (const auto& paint : painters_) {
            if (paint(painter, entry, rect)) {
                break;
            }
        }
    }
}

// Stands in for an image without a sprite or texture; a filled one still shows just its filled
// part.
void SceneRenderer::DrawSolid(QPainter& painter, const engine::Image& image, const QRectF& area)
{
    if (image.GetType() == engine::Image::Type::Filled) {
        painter.fillPath(FillArea(image, area), ToQColorRgb(image.GetColor()));
    } else {
        painter.fillRect(area, ToQColorRgb(image.GetColor()));
    }
}

// Draws through a cached image of the exact pixel size. False means nothing was drawn and the
// transform is untouched, so the caller paints directly; true means the entry is finished.
bool SceneRenderer::DrawComposed(QPainter& painter, const std::shared_ptr<const Sprite>& sprite, Color tint,
                                 const QRectF& area, GraphicImageCache::Layout layout,
                                 const GraphicImageCache::Paint& paint)
{
    const QTransform t = painter.transform();
    const auto pixels = UprightPixels(t, area);
    // Widened to 64 bits so that the product cannot overflow. 1080x1920 is 2073600 pixels and
    // passes the limit of 2097152; 1920x1200 is 2304000 and does not.
    if (!pixels || static_cast<qint64>(pixels->width()) * pixels->height() > MaxComposedPixels) {
        return false;
    }
    // Rounded away to nothing: reported as done, since painting it directly would be no use.
    if (pixels->isEmpty()) {
        return true;
    }
    // Borders arrive in the rect's units but the composed image is in pixels: at a scale of 2 a
    // left border of 8 becomes 16. The layout is a by-value copy, so the caller can still paint
    // with its own unscaled one.
    layout.left *= static_cast<float>(t.m11());
    layout.right *= static_cast<float>(t.m11());
    layout.top *= static_cast<float>(t.m22());
    layout.bottom *= static_cast<float>(t.m22());
    DrawUnscaled(painter, pixels->topLeft(), cache_.Composed(sprite, tint, pixels->size(), layout, paint));
    return true;
}

void SceneRenderer::DrawImage(QPainter& painter, const engine::Image& image, const GraphicEntry& entry, const QRectF& rect)
{
    using Type = engine::Image::Type;
    // Tested before the sprite, so a grid needs none.
    if (const auto& material = image.GetMaterial(); material && material->shader == GridShader) {
        DrawGrid(painter, *material, rect);
        return;
    }
    const auto& sprite = image.GetSprite();
    if (!sprite || !sprite->texture) {
        DrawSolid(painter, image, rect);
        return;
    }
    const QImage& pixels = cache_.FromTexture(sprite->texture, sprite->rect, image.GetColor());
    if (pixels.isNull()) {
        return;
    }
    const SpriteBorder& border = sprite->border;
    const QRectF whole(pixels.rect());
    switch (image.GetType()) {
    case Type::Sliced:
        if (!border.IsZero()) {
            const SpriteBorder fitted = image.SlicedBorders();
            const QMarginsF source(border.left, border.top, border.right, border.bottom);
            const GraphicImageCache::Layout layout{1, fitted.left, fitted.top, fitted.right, fitted.bottom, image.FillCenter()};
            // The borders come from the argument, not from the captured layout, because they are
            // in pixels for the composed image but in rect units when painting directly below.
            const auto paint = [&](QPainter& p, const QRectF& area, const GraphicImageCache::Layout& drawn) {
                SpritePainter::DrawSliced(p, pixels, source, QMarginsF(drawn.left, drawn.top, drawn.right, drawn.bottom),
                                          area, drawn.fillCenter);
            };
            if (!DrawComposed(painter, sprite, image.GetColor(), rect, layout, paint)) {
                paint(painter, rect, layout);
            }
            return;
        }
        // Without borders there is nothing to slice, so the sprite is drawn like a simple one.
        break;
    case Type::Tiled: {
        // With 2 pixels per unit and a multiplier of 1, a 64-pixel sprite makes tiles 32 units
        // wide.
        const double unitsPerPixel = 1.0 / (image.PixelsPerUnit() * image.PixelsPerUnitMultiplier());
        SpritePainter::DrawTiled(painter, pixels, QSizeF(pixels.width(), pixels.height()) * unitsPerPixel, rect);
        return;
    }
    case Type::Filled: {
        const QRectF area = InRectSpace(image.DrawingRect(entry.rect), entry.rect);
        painter.save();
        // The sprite is stretched over its full area and the clip cuts it, so a partial fill does
        // not squeeze the picture. Save and restore bring back the mask clip afterwards.
        painter.setClipPath(FillArea(image, area), Qt::IntersectClip);
        painter.drawImage(area, pixels, whole);
        painter.restore();
        return;
    }
    case Type::Simple:
        break;
    }
    // The image decides which part of its rect it draws in; that part is in local space and has to
    // be flipped into the painter's.
    const QRectF area = InRectSpace(image.DrawingRect(entry.rect), entry.rect);
    const bool composed = DrawComposed(painter, sprite, image.GetColor(), area, {},
        [&](QPainter& p, const QRectF& target, const GraphicImageCache::Layout&) { p.drawImage(target, pixels, whole); });
    if (!composed) {
        painter.drawImage(area, pixels, whole);
    }
}

void SceneRenderer::DrawRawImage(QPainter& painter, const RawImage& raw, const QRectF& rect)
{
    const auto& texture = raw.GetTexture();
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        painter.fillRect(rect, ToQColorRgb(raw.GetColor())); // no texture draws white, tinted
        return;
    }
    const Rect uv = raw.UvRect();
    const auto w = static_cast<float>(texture->width);
    const auto h = static_cast<float>(texture->height);
    // UV fractions become texture pixels: x 0.5 and width 0.5 on a texture 200 wide select 100 to
    // 200.
    const Rect region{uv.x * w, uv.y * h, uv.width * w, uv.height * h};
    const QImage& pixels = cache_.FromTexture(texture, region, raw.GetColor());
    if (!pixels.isNull()) {
        painter.drawImage(rect, pixels, QRectF(pixels.rect()));
    }
}

void SceneRenderer::DrawSvg(QPainter& painter, const SvgImage& svg, const QRectF& rect)
{
    const auto& icon = svg.GetIcon();
    if (!icon) {
        return;
    }
    QRectF target = rect;
    // The positive sizes are required because both ratios divide by a height.
    if (svg.PreserveAspect() && icon->size.x > 0 && icon->size.y > 0 && rect.height() > 0) {
        const double iconRatio = icon->size.x / icon->size.y;
        // A 2:1 icon in a 100x100 rect is wider than the rect, so its height shrinks to 50 and
        // centring puts its top at 25.
        if (iconRatio > rect.width() / rect.height()) {
            target.setHeight(rect.width() / iconRatio);
        } else {
            target.setWidth(rect.height() * iconRatio);
        }
        target.moveCenter(rect.center());
    }
    // Rasterised at the size it covers on screen, so it stays sharp at any scale.
    const QTransform t = painter.transform();
    if (const auto upright = UprightPixels(t, target)) {
        if (!upright->isEmpty()) {
            DrawUnscaled(painter, upright->topLeft(), cache_.FromSvg(icon, upright->size(), svg.GetColor()));
        }
        return;
    }
    // The length of a transformed unit vector is the scale along that axis whatever the rotation:
    // scale 2 turned by 30 degrees still gives 2. Rounding up avoids a raster smaller than the
    // area it covers.
    const QSize pixels(static_cast<int>(std::ceil(target.width() * std::hypot(t.m11(), t.m12()))),
                       static_cast<int>(std::ceil(target.height() * std::hypot(t.m21(), t.m22()))));
    if (pixels.isEmpty()) {
        return;
    }
    const QImage& image = cache_.FromSvg(icon, pixels, svg.GetColor());
    if (!image.isNull()) {
        painter.drawImage(target, image, QRectF(image.rect()));
    }
}

void SceneRenderer::DrawLines(QPainter& painter, const LineMesh& mesh, const GraphicEntry& entry, float screenHeight)
{
    // Points and thickness are both in local units, so unlike grid lines these get thicker as the
    // graphic is scaled up.
    painter.setTransform(LocalToDevice(entry.toScreen, screenHeight));
    QVector<QLineF> lines;
    lines.reserve(static_cast<qsizetype>(mesh.Segments().size()));
    for (const auto& segment : mesh.Segments()) {
        lines.append(QLineF(segment.from.x, segment.from.y, segment.to.x, segment.to.y));
    }
    QPen pen(ToQColorRgb(mesh.GetColor()), mesh.Thickness());
    // Flat caps end a line exactly at its end points; Qt's default square cap would add half the
    // thickness at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Switched on for these lines alone and off again, because the painter is shared with the
    // entries that follow.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLines(lines);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace engine::qt
