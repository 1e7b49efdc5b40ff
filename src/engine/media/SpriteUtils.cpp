/*
 * Builds Sprite objects that describe a rectangle of a shared texture; no pixels are copied.
 * Create() does the checking and filling in, and CreateCentreCropped() only chooses the rectangle
 * before passing it on. Bad arguments end in an exception before any sprite is allocated.
 */
#include "engine/media/SpriteUtils.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> SpriteUtils::Create(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot,
                                            float pixelsPerUnit, SpriteBorder border)
{
    if (!texture) {
        throw std::invalid_argument("A sprite needs a texture.");
    }
    if (!TextureUtils::Contains(*texture, rect)) {
        throw std::invalid_argument("Sprite rectangle does not lie inside the texture \"" + texture->name + "\".");
    }
    // The negated test also refuses NaN.
    if (!(pixelsPerUnit > 0)) {
        throw std::invalid_argument("Sprite pixels per unit must be positive.");
    }
    // Opposite borders may meet but not overlap: in a rect 100 wide, 60 and 40 pass, while 60 and
    // 41 throw.
    if (border.left < 0 || border.right < 0 || border.bottom < 0 || border.top < 0
        || border.left + border.right > static_cast<float>(rect.width)
        || border.bottom + border.top > static_cast<float>(rect.height)) {
        throw std::invalid_argument("Sprite border does not fit the sprite rectangle.");
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Rect{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                        static_cast<float>(rect.height)};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    // The name must be read before the next line moves the texture pointer away.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> SpriteUtils::CreateCentreCropped(std::shared_ptr<const Texture> texture, Vector2 containerSize,
                                                         float pixelsPerUnit)
{
    if (!texture) {
        throw std::invalid_argument("A sprite needs a texture.");
    }
    // Guards the division below against a zero height.
    const bool hasArea = containerSize.x > 0 && containerSize.y > 0;
    const PixelRect rect = hasArea ? TextureUtils::CenteredAspectRect(texture->width, texture->height,
                                                                      containerSize.x / containerSize.y)
                                   : PixelRect{0, 0, texture->width, texture->height};
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

} // namespace engine
