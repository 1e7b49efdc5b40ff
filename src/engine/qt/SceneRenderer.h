#pragma once

#include "engine/qt/GraphicImageCache.h"
#include "engine/scene/DrawList.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace engine {
class Scene;
class Image;
class RawImage;
class SvgImage;
class LineMesh;
} // namespace engine

namespace engine::qt {

// Draws a scene with QPainter into an image of the screen's size (device pixels): the scene's
// draw list back to front, each graphic clipped by its masks. An image whose material uses the
// shader named `GridShader` draws, instead of its sprite, the lines of a cell grid over its rect:
// "_Color" holds the pixel ratios (x, y) and the numbers of columns (z, here b) and rows (w, here
// a), "_GridColor" the line colour; lines are one pixel wide at any size. Draws only when the scene reports a
// change or the screen size changed, so an unchanged frame costs a flag test. Main thread only.
class SceneRenderer {
public:
    // Upright sprites up to this many pixels (a full phone screen) are kept scaled to their drawn size.
    static constexpr qint64 MaxComposedPixels = qint64{1} << 21;
    static constexpr const char* GridShader = "UI/Grid";
    // More cells than this are drawn as this many: a grid that dense is a solid colour anyway.
    static constexpr int MaxGridCells = 512;

    // Draws a graphic type this renderer does not know (text). The painter is in the graphic's own
    // space (its rect's top-left at (0, 0), y down, `rect` is that rect), already clipped and with
    // the graphic's whole alpha (colour alpha times group and renderer alpha) as its opacity, so
    // draw in the colour's RGB. Returns false for graphics that are not its own.
    using GraphicPainter = std::function<bool(QPainter&, const GraphicEntry&, const QRectF& rect)>;

    explicit SceneRenderer(Scene& scene);

    // Draws if anything changed since the last draw; returns whether it drew.
    bool Render();
    // The last drawn frame (null before the first draw).
    const QImage& Image() const { return image_; }

    void AddGraphicPainter(GraphicPainter painter) { painters_.push_back(std::move(painter)); }

private:
    void Draw(const DrawList& list);
    void ApplyClip(QPainter& painter, const DrawList& list, int clipSet);
    void DrawEntry(QPainter& painter, const GraphicEntry& entry, float screenHeight);
    void DrawImage(QPainter& painter, const engine::Image& image, const GraphicEntry& entry, const QRectF& rect);
    void DrawSolid(QPainter& painter, const engine::Image& image, const QRectF& area);
    bool DrawComposed(QPainter& painter, const std::shared_ptr<const Sprite>& sprite, Color tint, const QRectF& area,
                      GraphicImageCache::Layout layout, const GraphicImageCache::Paint& paint);
    void DrawRawImage(QPainter& painter, const RawImage& raw, const QRectF& rect);
    void DrawSvg(QPainter& painter, const SvgImage& svg, const QRectF& rect);
    static void DrawLines(QPainter& painter, const LineMesh& mesh, const GraphicEntry& entry, float screenHeight);

    Scene& scene_;
    QImage image_;
    GraphicImageCache cache_;
    std::vector<GraphicPainter> painters_;
    std::vector<std::optional<QPainterPath>> clipPaths_; // per clip set of the frame being drawn
};

} // namespace engine::qt
