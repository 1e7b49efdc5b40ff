#pragma once

#include "engine/scene/Texture.h"

namespace engine {

// A rectangle of whole texture pixels, measured from the bottom-left corner like sprite rects.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

class TextureUtils {
public:
    // Whether the rect has area and lies inside the texture.
    static bool Contains(const Texture& texture, PixelRect rect);
    // A new texture holding the pixels of `rect`; throws std::invalid_argument when the rect is
    // empty or reaches outside the texture.
    static Texture Crop(const Texture& texture, PixelRect rect);
    // The largest centred rect of a width/height `aspect` that fits a texture of this size.
    static PixelRect CenteredAspectRect(int width, int height, float aspect);
};

} // namespace engine
