/*
 * Checks and copies pixel rectangles of a texture, and computes centred rectangles of a given
 * aspect.
 */
#include "engine/media/TextureUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

bool TextureUtils::Contains(const Texture& texture, PixelRect rect)
{
    // Compared by subtraction, since x + width could overflow an int. In a 10 wide texture a 4
    // wide rect may start at x 6 at the latest.
    return rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 && rect.x <= texture.width - rect.width
        && rect.y <= texture.height - rect.height;
}

Texture TextureUtils::Crop(const Texture& texture, PixelRect rect)
{
    if (!Contains(texture, rect)) {
        throw std::invalid_argument("Crop rectangle " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " "
                                    + std::to_string(rect.width) + "x" + std::to_string(rect.height)
                                    + " does not lie inside the " + std::to_string(texture.width) + "x"
                                    + std::to_string(texture.height) + " texture.");
    }
    Texture out;
    out.width = rect.width;
    out.height = rect.height;
    out.name = texture.name;
    out.rgba.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 4);
    const auto rowBytes = static_cast<std::size_t>(rect.width) * 4;
    // Rows are stored top first while the rect counts from the bottom.
    const int topRow = texture.height - (rect.y + rect.height);
    // For a 10 high texture and a rect with y 2 and height 3, topRow is 5, so stored rows 5 to 7
    // are copied.
    for (int row = 0; row < rect.height; ++row) {
        const auto src = (static_cast<std::size_t>(topRow + row) * static_cast<std::size_t>(texture.width)
                          + static_cast<std::size_t>(rect.x)) * 4;
        std::copy_n(texture.rgba.begin() + static_cast<std::ptrdiff_t>(src), rowBytes,
                    out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    return out;
}

PixelRect TextureUtils::CenteredAspectRect(int width, int height, float aspect)
{
    // Written as !(aspect > 0) so that NaN is caught too. Such input gives the whole area, with
    // negative sides raised to 0.
    if (width <= 0 || height <= 0 || !(aspect > 0) || !std::isfinite(aspect)) {
        return {0, 0, std::max(width, 0), std::max(height, 0)};
    }
    // Full width is tried first, then full height if that is too tall: 1920 x 1080 at aspect 1
    // would need 1920 rows, so it becomes 1080 x 1080 at x 420.
    int w = width;
    int h = static_cast<int>(std::lround(static_cast<float>(width) / aspect));
    if (h > height) {
        h = height;
        w = std::min(width, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
    }
    // An extreme aspect can round a side to 0, as 100 x 100 at aspect 1000 does for the height.
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

} // namespace engine
