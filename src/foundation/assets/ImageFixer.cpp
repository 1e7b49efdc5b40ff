/*
 * Resamples the sprite of an image once to the pixel size of its rectangle. Start registers Fix
 * for the end of every frame, but Fix does nothing until apply is set, and it clears the flag when
 * done. Setting apply again asks for another pass.
 */
#include "foundation/assets/ImageFixer.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/TextureScaler.h"
#include "foundation/logging/AppLogger.h"

#include <cstdio>

namespace MerrowinLab::Utils {

void ImageFixer::Start()
{
    endOfFrame_ = GetScene().GetScheduler().EveryEndOfFrame([this] { Fix(); });
}

void ImageFixer::Fix()
{
    if (!apply) {
        return;
    }
    const engine::Vector2 size = Transform().GetRect().Size();
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(size.x), static_cast<double>(size.y));
    AppLogger::Print(std::string("resize - ") + text);
    engine::Image* image = Owner().GetComponent<engine::Image>();
    const std::shared_ptr<const engine::Sprite> sprite = image ? image->GetSprite() : nullptr;
    // Fractions are cut off: 100.7 becomes 100, and a side below 1 becomes 0, which skips the
    // resize.
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (sprite && sprite->texture && width > 0 && height > 0) {
        // Sprites share their textures, so the resampled pixels go into a texture of their own.
        auto texture = std::make_shared<engine::Texture>(*sprite->texture);
        TextureScaler::Scale(*texture, width, height, FilterMode::Trilinear);
        auto resized = engine::Sprite::Create(std::move(texture), sprite->pixelsPerUnit);
        // Create is given only the texture and the scale, so pivot and name are carried over by
        // hand.
        resized->pivot = sprite->pivot;
        resized->name = sprite->name;
        image->SetSprite(std::move(resized));
    }
    // Cleared even when there was nothing to resize, so a request is not retried on later frames.
    apply = false;
}

} // namespace MerrowinLab::Utils
