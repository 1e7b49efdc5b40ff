#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Vector2.h"

#include <memory>
#include <string>

namespace engine {

// Nine-slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture drawn by an Image. `rect` is in texture pixels measured from the
// texture's bottom-left corner (y up, like the rest of the scene); the whole texture is
// {0, 0, width, height}.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
    std::string name;

    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100)
    {
        auto sprite = std::make_shared<Sprite>();
        const auto w = static_cast<float>(texture ? texture->width : 0);
        const auto h = static_cast<float>(texture ? texture->height : 0);
        sprite->rect = Rect{0, 0, w, h};
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->name = texture ? texture->name : std::string{};
        sprite->texture = std::move(texture);
        return sprite;
    }
};

} // namespace engine
