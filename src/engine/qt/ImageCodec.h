#pragma once

#include "engine/scene/Texture.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::qt {

// PNG and JPEG in and out of RGBA32 textures (rows top-down, 4 bytes a pixel, straight alpha).
// Failures return nothing and write the reason to the platform log.
class ImageCodec {
public:
    static constexpr int DefaultJpegQuality = 75;

    static std::optional<Texture> Decode(const std::vector<std::uint8_t>& bytes);
    static std::optional<Texture> Load(const std::string& path);

    static std::vector<std::uint8_t> EncodePng(const QImage& image);
    static std::vector<std::uint8_t> EncodeJpeg(const QImage& image, int quality = DefaultJpegQuality);
    static bool SavePng(const QImage& image, const std::string& path);
    static bool SaveJpeg(const QImage& image, const std::string& path, int quality = DefaultJpegQuality);

    // The texture's pixels as an image of the same size (copied), and back.
    static QImage ToImage(const Texture& texture);
    static Texture FromImage(const QImage& image);
};

} // namespace engine::qt
