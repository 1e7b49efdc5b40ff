/*
 * Wraps textures in sprites; a crop only narrows the sprite's rect and leaves the pixels alone.
 */
#include "presentation/images/SpriteHelper.h"

namespace PVA::GUI {

std::shared_ptr<engine::Sprite> SpriteHelper::CreateSprite(std::shared_ptr<const engine::Texture> texture)
{
    return engine::Sprite::Create(std::move(texture));
}

std::shared_ptr<engine::Sprite> SpriteHelper::CreateSpriteCroppedToContainer(std::shared_ptr<const engine::Texture> texture, float width, float height)
{
    // Copied, not moved: the texture is read again below for the rect.
    auto sprite = engine::Sprite::Create(texture);
    if (texture) {
        sprite->rect = CalculateTextureRect_CenteredInsideContainerBounds(*texture, width, height);
    }
    return sprite;
}

engine::Rect SpriteHelper::CalculateTextureRect_CenteredInsideContainerBounds(const engine::Texture& texture, float width, float height)
{
    const auto w = static_cast<float>(texture.width);
    const auto h = static_cast<float>(texture.height);
    // A container without height or texture without size has no shape to keep: the whole texture.
    if (height <= 0 || width <= 0 || w <= 0 || h <= 0) {
        return {0, 0, w, h};
    }
    const float aspect = width / height;
    // The container is narrower in shape than the texture, so the sides are cut: 200x100 in a
    // 50x50 box gives x 50 and width 100.
    if (aspect < w / h) {
        return {(w - aspect * h) / 2, 0, aspect * h, h};
    }
    // Here top and bottom are cut instead: 100x200 in a square box gives y 50 and height 100.
    return {0, (h - w / aspect) / 2, w, w / aspect};
}

} // namespace PVA::GUI
