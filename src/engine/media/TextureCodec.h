#pragma once

#include "engine/scene/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class TexturePool;

// A decoded image, or why there is none.
struct TextureDecodeResult {
    std::shared_ptr<Texture> texture;
    std::string error;

    bool Ok() const { return texture != nullptr; }
};

// Encoded file bytes, or why there are none.
struct TextureEncodeResult {
    std::vector<std::uint8_t> bytes;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// PNG and JPEG to and from RGBA32 textures. Input is untrusted: damaged, truncated or oversized
// files give an error result, and the image size is checked before any pixel memory is taken.
class TextureCodec {
public:
    // Largest side and pixel count accepted when decoding: a 4096 x 4096 image is 64 MB of RGBA.
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

    // Decodes a PNG or JPEG file. With a pool, the pixels go into a texture rented from it.
    static TextureDecodeResult Decode(std::span<const std::uint8_t> bytes, TexturePool* pool = nullptr);
    // The image's width and height from its header, without decoding; false when unreadable or
    // outside the decoder's limits.
    static bool ReadSize(std::span<const std::uint8_t> bytes, int& width, int& height);
    // The size an image of width x height is decoded to so that it fits inside maxWidth x
    // maxHeight (or, with cover, fills it), keeping its aspect; never enlarged, never below 1 px.
    static void FitSize(int& width, int& height, int maxWidth, int maxHeight, bool cover);
    // Decode, then scale down to FitSize; the full-size pixels are freed before this returns.
    static TextureDecodeResult DecodeToFit(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight, bool cover);
    // Replaces the texture's size and pixels with the decoded file; on error it is left unchanged.
    static std::string LoadImage(Texture& texture, std::span<const std::uint8_t> bytes);

    static TextureEncodeResult EncodeToPng(const Texture& texture);
    // quality 1..100 (clamped).
    static TextureEncodeResult EncodeToJpg(const Texture& texture, int quality = 75);
};

} // namespace engine
