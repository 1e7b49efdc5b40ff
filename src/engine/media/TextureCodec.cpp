/*
 * Turns PNG and JPEG bytes into RGBA textures and back, using the stb libraries compiled into this
 * source. Decoding goes through a header check first, so unsupported sizes are refused before
 * pixels are unpacked, and JPEG data must also reach its end marker. Scaling to fit and loading
 * into an existing texture both build on Decode(). Failures come back as error text in the result,
 * where an empty text means success.
 */
#include "engine/media/TextureCodec.h"

#include "engine/media/TexturePool.h"

#include <algorithm>
#include <climits>

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// The settings above and below take effect only if defined before the stb header is included.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

namespace {

bool IsJpeg(std::span<const std::uint8_t> b)
{
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// The JPEG decoder pads missing data with zeros instead of failing, so a cut-off file would
// decode as a half-grey picture. Walk the header segments to the scan and require the end
// marker after it (segment lengths are followed so embedded thumbnails do not count).
bool JpegIsComplete(std::span<const std::uint8_t> b)
{
    // Starts behind the two-byte start-of-image marker.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) {
            return false;
        }
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        // Big-endian, and it counts its own two bytes, hence the minimum of 2. Bytes 0x00 0x10
        // mean 16, which puts the next marker 18 bytes after this one.
        const std::size_t length = (static_cast<std::size_t>(b[i + 2]) << 8) | b[i + 3];
        if (length < 2) {
            return false;
        }
        // Start of scan: the compressed picture data follows this segment.
        if (marker == 0xDA) {
            // Inside the entropy-coded data a 0xFF is always followed by 0x00, a restart marker
            // or the next marker, so the first 0xFF 0xD9 found is the end of the image.
            for (std::size_t j = i + 2 + length; j + 1 < b.size(); ++j) {
                if (b[j] == 0xFF && b[j + 1] == 0xD9) {
                    return true;
                }
            }
            return false;
        }
        i += 2 + length;
    }
    return false;
}

std::string CheckTexture(const Texture& texture)
{
    if (texture.width <= 0 || texture.height <= 0) {
        return "Cannot encode an empty texture.";
    }
    // Four bytes per pixel, so 2x3 needs 24. Widening before multiplying keeps large sizes from
    // overflowing int. The encoders read the buffer by these dimensions, so a shorter one would be
    // read past its end.
    const auto expected = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (texture.rgba.size() != expected) {
        return "Texture pixel data does not match its size.";
    }
    return {};
}

// The stb writers may call this many times with successive pieces; context is the output vector.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::string Failure(const char* what)
{
    const char* reason = stbi_failure_reason();
    return std::string(what) + (reason ? std::string(": ") + reason : std::string());
}

} // namespace

namespace {

// Why the header cannot be decoded, or nothing with its size.
std::string CheckHeader(std::span<const std::uint8_t> bytes, int& width, int& height)
{
    if (bytes.empty()) {
        return "Image data is empty.";
    }
    // stb takes the length as an int, so a larger size would not survive the casts here and in
    // Decode().
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return "Image data is too large.";
    }
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        return Failure("Not a readable PNG or JPEG image");
    }
    // The product is taken in 64 bits, as two permitted sides could overflow an int.
    if (width <= 0 || height <= 0 || width > TextureCodec::kMaxSide || height > TextureCodec::kMaxSide
        || static_cast<std::int64_t>(width) * height > TextureCodec::kMaxPixels) {
        return "Image size " + std::to_string(width) + "x" + std::to_string(height) + " is not supported.";
    }
    return {};
}

} // namespace

bool TextureCodec::ReadSize(std::span<const std::uint8_t> bytes, int& width, int& height)
{
    // On false, width and height may still hold the size of an image that was refused for being
    // too large.
    return CheckHeader(bytes, width, height).empty();
}

void TextureCodec::FitSize(int& width, int& height, int maxWidth, int maxHeight, bool cover)
{
    if (width <= 0 || height <= 0 || maxWidth <= 0 || maxHeight <= 0) {
        // The size stays as it was, so DecodeToFit() returns the full picture when a limit is zero
        // or negative.
        return;
    }
    const double across = static_cast<double>(maxWidth) / width;
    const double down = static_cast<double>(maxHeight) / height;
    // Capped at 1, so pictures are never enlarged. For 400x200 into 100x100 the ratios are 0.25
    // and 0.5: fitting inside gives 100x50, covering gives 200x100.
    const double scale = std::min(1.0, cover ? std::max(across, down) : std::min(across, down));
    // The cast truncates, so a thin side could reach 0: a height of 1 at scale 0.1 is kept at 1.
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

TextureDecodeResult TextureCodec::DecodeToFit(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight, bool cover)
{
    TextureDecodeResult result = Decode(bytes);
    if (!result.Ok()) {
        return result;
    }
    Texture& full = *result.texture;
    int width = full.width;
    int height = full.height;
    FitSize(width, height, maxWidth, maxHeight, cover);
    if (width == full.width && height == full.height) {
        return result;
    }
    auto fitted = std::make_shared<Texture>();
    fitted->width = width;
    fitted->height = height;
    fitted->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // A stride of 0 tells stb that rows are tightly packed.
    if (!stbir_resize_uint8(full.rgba.data(), full.width, full.height, 0, fitted->rgba.data(), width, height, 0, 4)) {
        return {nullptr, "Image could not be scaled to " + std::to_string(width) + "x" + std::to_string(height) + "."};
    }
    return {std::move(fitted), {}};
}

TextureDecodeResult TextureCodec::Decode(std::span<const std::uint8_t> bytes, TexturePool* pool)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    if (std::string error = CheckHeader(bytes, width, height); !error.empty()) {
        return {nullptr, std::move(error)};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    if (IsJpeg(bytes) && !JpegIsComplete(bytes)) {
        return {nullptr, "JPEG image data is truncated."};
    }
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) {
        return {nullptr, Failure("Cannot decode image")};
    }
    std::shared_ptr<Texture> texture = pool ? pool->Rent(width, height) : std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Replaces the whole buffer, so earlier contents of a rented texture do not show through.
    texture->rgba.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return {std::move(texture), {}};
}

std::string TextureCodec::LoadImage(Texture& texture, std::span<const std::uint8_t> bytes)
{
    // Decoded into a separate result first, so a failure leaves the caller's texture unchanged.
    TextureDecodeResult result = Decode(bytes);
    if (!result.Ok()) {
        return result.error;
    }
    texture.width = result.texture->width;
    texture.height = result.texture->height;
    texture.rgba = std::move(result.texture->rgba);
    return {};
}

TextureEncodeResult TextureCodec::EncodeToPng(const Texture& texture)
{
    TextureEncodeResult result;
    result.error = CheckTexture(texture);
    if (!result.error.empty()) {
        return result;
    }
    if (!stbi_write_png_to_func(&AppendBytes, &result.bytes, texture.width, texture.height, 4, texture.rgba.data(),
                                texture.width * 4)) {
        // Part of the output may have been appended before the failure, and an error should not
        // come with half a file.
        result.bytes.clear();
        result.error = "PNG encoding failed.";
    }
    return result;
}

TextureEncodeResult TextureCodec::EncodeToJpg(const Texture& texture, int quality)
{
    TextureEncodeResult result;
    result.error = CheckTexture(texture);
    if (!result.error.empty()) {
        return result;
    }
    // JPEG has no alpha channel, so the writer ignores the fourth byte. Quality is clamped: 0
    // becomes 1 and 150 becomes 100.
    if (!stbi_write_jpg_to_func(&AppendBytes, &result.bytes, texture.width, texture.height, 4, texture.rgba.data(),
                                std::clamp(quality, 1, 100))) {
        result.bytes.clear();
        result.error = "JPEG encoding failed.";
    }
    return result;
}

} // namespace engine
