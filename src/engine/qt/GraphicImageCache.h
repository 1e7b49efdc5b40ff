#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgIcon.h"
#include "engine/scene/Texture.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace engine::qt {

// Ready-to-draw images (premultiplied, tinted) of the textures and SVG icons the scene shows, so
// that a redraw converts nothing that it converted before; also sprites already scaled (or
// nine-sliced) to the pixels they cover, so that a redraw of them is a plain copy. Entries go when their source is
// released or when they were not used for a while. Textures and icons are taken as unchanging
// while they are shared: an edit in place is only seen through a new object.
class GraphicImageCache {
public:
    // The part of the texture (texture pixels, origin bottom-left) tinted by the colour's RGB.
    const QImage& FromTexture(const std::shared_ptr<const engine::Texture>& texture, const Rect& region, Color tint);
    // The icon rasterised at `pixels` and tinted by the colour's RGB; null if it cannot be read.
    const QImage& FromSvg(const std::shared_ptr<const SvgIcon>& icon, QSize pixels, Color tint);

    // How a sprite is laid out at its drawn size: the image type and, for nine slices, the
    // drawn borders in pixels (left, top, right, bottom) and whether the centre is drawn.
    struct Layout {
        int type = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        bool fillCenter = true;
        bool operator<(const Layout& o) const
        {
            return std::tie(type, left, top, right, bottom, fillCenter) <
                   std::tie(o.type, o.left, o.top, o.right, o.bottom, o.fillCenter);
        }
    };
    // The sprite drawn by `paint` into a transparent image of `pixels` (given as a rect from the
    // origin, with the layout); painted again only when the sprite, tint, size or layout is new.
    using Paint = std::function<void(QPainter&, const QRectF&, const Layout&)>;
    const QImage& Composed(const std::shared_ptr<const Sprite>& sprite, Color tint, QSize pixels, const Layout& layout,
                           const Paint& paint);

    // Call once per drawn frame: drops what went away or was not used for `MaxIdleFrames` frames.
    void EndFrame();
    std::size_t Size() const { return entries_.size() + composed_.size(); }

    static constexpr int MaxIdleFrames = 120;

private:
    using Key = std::tuple<const void*, int, int, int, int, QRgb>;
    using ComposedKey = std::tuple<const void*, QRgb, int, int, Layout>;
    struct Entry {
        std::weak_ptr<const void> source;
        QImage image;
        std::uint64_t lastUsed = 0;
    };

    template <class Map>
    const QImage* Find(Map& map, const typename Map::key_type& key);
    template <class Map>
    const QImage& Store(Map& map, const typename Map::key_type& key, std::weak_ptr<const void> source, QImage image);
    template <class Map>
    void Sweep(Map& map);

    std::map<Key, Entry> entries_;
    std::map<ComposedKey, Entry> composed_;
    std::uint64_t frame_ = 0;
};

} // namespace engine::qt
