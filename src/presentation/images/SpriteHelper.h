#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <memory>
#include <string_view>

namespace PVA::GUI {

// Sprites made from textures, whole or cropped to a container's aspect ratio.
class SpriteHelper {
public:
    static std::shared_ptr<engine::Sprite> CreateSprite(std::shared_ptr<const engine::Texture> texture);
    static std::shared_ptr<engine::Sprite> CreateSpriteCroppedToContainer(std::shared_ptr<const engine::Texture> texture, float width, float height);
    // The largest centred part of the texture with the container's aspect ratio.
    static engine::Rect CalculateTextureRect_CenteredInsideContainerBounds(const engine::Texture& texture, float width, float height);
    // Ordinal and case-sensitive: "x.SVG" is no vector source.
    static bool ContainsVectorGraphicPathExtensionSVG(std::string_view source) { return source.find(".svg") != std::string_view::npos; }
};

} // namespace PVA::GUI
