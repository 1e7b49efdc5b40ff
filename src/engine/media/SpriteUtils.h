#pragma once

#include "engine/media/TextureUtils.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace engine {

class SpriteUtils {
public:
    // A sprite over `rect` of the texture. Throws std::invalid_argument when there is no texture
    // or the rect reaches outside it, or when the borders do not fit the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, PixelRect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});
    // A centred sprite of the texture cropped to the aspect ratio of `containerSize`, so it fills
    // the container without distortion. A container without area gives the whole texture.
    static std::shared_ptr<Sprite> CreateCentreCropped(std::shared_ptr<const Texture> texture, Vector2 containerSize,
                                                       float pixelsPerUnit = 100);
};

} // namespace engine
