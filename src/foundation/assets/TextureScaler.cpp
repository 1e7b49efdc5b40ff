/*
 * Resamples a texture's RGBA bytes to a new size, with its own nearest-pixel loop or with
 * stb_image_resize. Scale validates the sizes, has the new pixels built in a separate buffer and
 * then replaces the old ones. A failed resample throws before the texture is changed.
 */
#include "foundation/assets/TextureScaler.h"

// The implementation is compiled once, in the engine's texture codec.
#include <stb_image_resize.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace MerrowinLab::Utils {
namespace {

std::vector<std::uint8_t> Nearest(const engine::Texture& source, int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // The half samples at pixel centres: shrinking 4 rows to 2 picks rows 1 and 3, and
        // enlarging 2 to 4 picks 0, 0, 1, 1. The result stays below source.height because y + 0.5
        // is below height.
        const int sy = static_cast<int>((y + 0.5) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((x + 0.5) * source.width / width);
            const auto from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(sx)) * 4;
            const auto to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            std::copy_n(source.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4, pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return pixels;
}

std::vector<std::uint8_t> Filtered(const engine::Texture& source, int width, int height, stbir_filter filter)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Strides of 0 mean tightly packed rows; 4 is the channel count and 3 the index of alpha. With
    // flags 0 the library weights colour by alpha, so transparent pixels do not bleed their colour
    // into visible ones.
    const int ok = stbir_resize_uint8_generic(source.rgba.data(), source.width, source.height, 0, pixels.data(), width,
                                              height, 0, 4, 3, 0, STBIR_EDGE_CLAMP, filter, STBIR_COLORSPACE_LINEAR,
                                              nullptr);
    if (!ok) {
        throw std::runtime_error("TextureScaler: resampling failed");
    }
    return pixels;
}

} // namespace

void TextureScaler::Scale(engine::Texture& texture, int width, int height, FilterMode mode)
{
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("TextureScaler: the new size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not positive");
    }
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) {
        // Nothing to resample: the texture just takes the new size, cleared.
        texture.width = width;
        texture.height = height;
        texture.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        return;
    }
    switch (mode) {
    case FilterMode::Point:
        texture.rgba = Nearest(texture, width, height);
        break;
    case FilterMode::Bilinear:
        texture.rgba = Filtered(texture, width, height, STBIR_FILTER_TRIANGLE);
        break;
    case FilterMode::Trilinear:
        // The default lets the library pick a filter for each axis by whether that axis grows or
        // shrinks.
        texture.rgba = Filtered(texture, width, height, STBIR_FILTER_DEFAULT);
        break;
    }
    // The size changes last, because the resamplers read the old width and height from the
    // texture.
    texture.width = width;
    texture.height = height;
}

} // namespace MerrowinLab::Utils
