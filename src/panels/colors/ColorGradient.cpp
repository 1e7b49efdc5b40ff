/*
 * Paints a sprite by asking a function for the colour at each pixel, with x running from 0 at the
 * left to 1 at the right and y from 0 at the bottom to 1 at the top.
 */
#include "panels/colors/ColorGradient.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "foundation/utils/Color32.h"

namespace PVA::GUI {

std::shared_ptr<engine::Sprite> ColorGradient::Make(int width, int height, const std::function<engine::Color(float x, float y)>& colorAt)
{
    auto texture = std::make_shared<engine::Texture>();
    texture->width = width;
    texture->height = height;
    texture->name = "ColorGradient";
    // Four bytes a pixel, multiplied as size_t so that large sizes do not overflow int.
    texture->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    auto* pixel = texture->rgba.data();
    // Rows are stored from the top down.
    for (int row = 0; row < height; ++row) {
        // Three rows get 1, 0.5 and 0. A single row takes the middle, which avoids dividing by
        // zero.
        const float y = height > 1 ? 1.0f - static_cast<float>(row) / static_cast<float>(height - 1) : 0.5f;
        for (int column = 0; column < width; ++column) {
            const float x = width > 1 ? static_cast<float>(column) / static_cast<float>(width - 1) : 0.5f;
            const auto c = MerrowinLab::Utils::Color32::FromColor(colorAt(x, y));
            *pixel++ = c.r;
            *pixel++ = c.g;
            *pixel++ = c.b;
            *pixel++ = c.a;
        }
    }
    return engine::Sprite::Create(std::move(texture));
}

} // namespace PVA::GUI
