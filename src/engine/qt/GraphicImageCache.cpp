/*
 * Converts textures, icons and painted sprites to images once and serves the stored result on
 * later requests. Each public getter builds a key from the source's address and the values that
 * shape the pixels, tries Find, and on a miss makes the image and hands it to Store. EndFrame
 * sweeps both maps and advances the frame counter that Find and Store stamp on entries. Returned
 * references point into the maps, so they hold only until the entry is replaced or swept.
 */
#include "engine/qt/GraphicImageCache.h"

#include "engine/log/PlatformLog.h"
#include "engine/qt/ImageCodec.h"
#include "engine/qt/QtColor.h"
#include "engine/qt/SpritePainter.h"
#include "engine/qt/SvgRasterizer.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::qt {

// An expired source is a miss even when the key matches, because a new object can get the address
// of a freed one. Store then overwrites the stale entry.
template <class Map>
const QImage* GraphicImageCache::Find(Map& map, const typename Map::key_type& key)
{
    auto it = map.find(key);
    if (it == map.end() || it->second.source.expired()) {
        return nullptr;
    }
    it->second.lastUsed = frame_;
    return &it->second.image;
}

template <class Map>
const QImage& GraphicImageCache::Store(Map& map, const typename Map::key_type& key, std::weak_ptr<const void> source,
                                       QImage image)
{
    Entry& entry = map[key];
    entry = Entry{std::move(source), std::move(image), frame_};
    return entry.image;
}

template <class Map>
void GraphicImageCache::Sweep(Map& map)
{
    for (auto it = map.begin(); it != map.end();) {
        // With a limit of 120, an entry last used in frame 10 survives the sweep of frame 130 and
        // goes in that of frame 131.
        const bool idle = frame_ - it->second.lastUsed > MaxIdleFrames;
        it = it->second.source.expired() || idle ? map.erase(it) : std::next(it);
    }
}

const QImage& GraphicImageCache::FromTexture(const std::shared_ptr<const engine::Texture>& texture, const Rect& region, Color tint)
{
    const QColor rgb = ToQColorRgb(tint);
    // Texture rows are stored top-down; the region is measured from the bottom.
    const int x = static_cast<int>(std::floor(region.x));
    const int w = static_cast<int>(std::ceil(region.width));
    const int h = static_cast<int>(std::ceil(region.height));
    // A region at y 0 that is 16 high in a 64 high texture starts at stored row 48.
    const int y = texture->height - static_cast<int>(std::floor(region.y)) - h;
    const Key key{texture.get(), x, y, w, h, rgb.rgb()};
    if (const QImage* found = Find(entries_, key)) {
        return *found;
    }
    QImage whole = ImageCodec::ToImage(*texture);
    // The result is stored in this case too, so the warning comes once per cached entry and not on
    // each redraw.
    if (whole.isNull()) {
        PlatformLog::Write(LogLevel::Warning, "Texture \"" + texture->name + "\" is not drawn: " +
                                                  std::to_string(texture->rgba.size()) + " bytes for " +
                                                  std::to_string(texture->width) + "x" + std::to_string(texture->height) +
                                                  " pixels");
    }
    const QRect part = QRect(x, y, w, h).intersected(whole.rect());
    QImage image = part == whole.rect() ? whole : whole.copy(part);
    return Store(entries_, key, texture, SpritePainter::Tinted(image, rgb));
}

const QImage& GraphicImageCache::FromSvg(const std::shared_ptr<const SvgIcon>& icon, QSize pixels, Color tint)
{
    const QColor rgb = ToQColorRgb(tint);
    const Key key{icon.get(), 0, 0, pixels.width(), pixels.height(), rgb.rgb()};
    if (const QImage* found = Find(entries_, key)) {
        return *found;
    }
    QImage image = SvgRasterizer::RenderData(icon->document, pixels);
    // A null image is stored as well, which keeps an unreadable icon from being rasterised again
    // for every frame.
    if (!image.isNull()) {
        image = SpritePainter::Tinted(image, rgb);
    }
    return Store(entries_, key, icon, std::move(image));
}

const QImage& GraphicImageCache::Composed(const std::shared_ptr<const Sprite>& sprite, Color tint, QSize pixels,
                                          const Layout& layout, const Paint& paint)
{
    // The paint function is not part of the key, so it must draw the same for equal sprite, tint,
    // size and layout.
    const ComposedKey key{sprite.get(), ToQColorRgb(tint).rgb(), pixels.width(), pixels.height(), layout};
    if (const QImage* found = Find(composed_, key)) {
        return *found;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever paint draws nothing.
    image.fill(Qt::transparent);
    {
        // The painter's scope ends before the image is moved, since an image must not be handed on
        // while a painter is active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), layout);
    }
    return Store(composed_, key, sprite, std::move(image));
}

void GraphicImageCache::EndFrame()
{
    Sweep(entries_);
    Sweep(composed_);
    ++frame_;
}

} // namespace engine::qt
