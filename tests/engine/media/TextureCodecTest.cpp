/*
 * Encodes small generated textures to PNG and JPEG, decodes them and compares the pixels, then
 * gives the decoder damaged, oversized and random bytes. Encoding and decoding return a result
 * whose Ok has to hold before its bytes or texture are used; a refused decode also carries an
 * error text. LoadImage instead writes into an existing texture and returns the error as a string,
 * empty on success. Pixels are four bytes each, stored row after row.
 */
#include "engine/media/TextureCodec.h"
#include "engine/media/TexturePool.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Texture;
using engine::TextureCodec;

// A texture with a distinct colour in each quadrant, so orientation mistakes show.
Texture Quadrants(int w, int h)
{
    Texture t;
    t.width = w;
    t.height = h;
    t.name = "quads";
    t.rgba.resize(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // At width 8, pixel (1, 2) starts at byte (2 * 8 + 1) * 4 = 68.
            auto* p = &t.rgba[static_cast<std::size_t>((y * w + x) * 4)];
            // Top left is black, top right red, bottom left green and bottom right white, so a
            // flip on either axis or swapped red and green changes the picture.
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            p[0] = right ? 255 : 0;
            p[1] = bottom ? 255 : 0;
            p[2] = (right && bottom) ? 255 : 0;
            p[3] = 255;
        }
    }
    return t;
}

TEST(TextureCodecTest, PngRoundTripIsExact)
{
    Texture source = Quadrants(8, 6);
    source.rgba[3] = 17; // alpha survives PNG
    const auto png = TextureCodec::EncodeToPng(source);
    ASSERT_TRUE(png.Ok()) << png.error;
    const auto decoded = TextureCodec::Decode(png.bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width, 8);
    EXPECT_EQ(decoded.texture->height, 6);
    EXPECT_EQ(decoded.texture->rgba, source.rgba);
}

TEST(TextureCodecTest, JpegRoundTripIsClose)
{
    const Texture source = Quadrants(32, 32);
    const auto jpg = TextureCodec::EncodeToJpg(source, 95);
    ASSERT_TRUE(jpg.Ok()) << jpg.error;
    const auto decoded = TextureCodec::Decode(jpg.bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    ASSERT_EQ(decoded.texture->width, 32);
    ASSERT_EQ(decoded.texture->height, 32);
    // Sample the middle of each quadrant, away from the block edges.
    for (const auto& [x, y] : {std::pair{8, 8}, std::pair{24, 8}, std::pair{8, 24}, std::pair{24, 24}}) {
        for (int c = 0; c < 4; ++c) {
            const auto i = static_cast<std::size_t>((y * 32 + x) * 4 + c);
            // JPEG is lossy, hence the tolerance. It stores no alpha either; the source is opaque
            // everywhere, so the decoder has to fill in a value near 255.
            EXPECT_NEAR(decoded.texture->rgba[i], source.rgba[i], 12) << x << "," << y << " channel " << c;
        }
    }
}

TEST(TextureCodecTest, LoadImageReplacesSizeAndPixels)
{
    const auto png = TextureCodec::EncodeToPng(Quadrants(4, 2));
    Texture target;
    target.width = 1;
    target.height = 1;
    target.rgba = {1, 2, 3, 4};
    target.name = "kept";
    EXPECT_EQ(TextureCodec::LoadImage(target, png.bytes), "");
    EXPECT_EQ(target.width, 4);
    EXPECT_EQ(target.height, 2);
    EXPECT_EQ(target.rgba.size(), 32u);
    // The name belongs to the texture and not to the image data, so loading leaves it alone.
    EXPECT_EQ(target.name, "kept");

    const std::vector<std::uint8_t> junk{1, 2, 3};
    EXPECT_NE(TextureCodec::LoadImage(target, junk), "");
    EXPECT_EQ(target.width, 4) << "a failed load leaves the texture as it was";
}

TEST(TextureCodecTest, DecodeIntoPooledTexture)
{
    engine::TexturePool pool;
    auto first = pool.Rent(16, 16);
    // A plain pointer, kept for comparing addresses; a second shared pointer would count as a
    // holder and keep the pool from reusing the texture.
    const auto* buffer = first.get();
    pool.Return(first);
    const auto png = TextureCodec::EncodeToPng(Quadrants(8, 8));
    const auto decoded = TextureCodec::Decode(png.bytes, &pool);
    ASSERT_TRUE(decoded.Ok());
    // The same address shows that the decoder rented from the pool, and that the texture made for
    // 16x16 was reused for 8x8. It is still held by the result, so the pool has none free.
    EXPECT_EQ(decoded.texture.get(), buffer);
    EXPECT_EQ(decoded.texture->width, 8);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

// Takes the bytes by value, so the caller's image stays whole. `keep` should not exceed the size,
// as resize would then append zeros instead of cutting.
std::vector<std::uint8_t> Truncate(std::vector<std::uint8_t> bytes, std::size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

TEST(TextureCodecTest, MalformedInputGivesErrors)
{
    const auto png = TextureCodec::EncodeToPng(Quadrants(64, 64)).bytes;
    const auto jpg = TextureCodec::EncodeToJpg(Quadrants(64, 64)).bytes;
    std::vector<std::uint8_t> badPngData = png;
    // The first 60 and last 20 bytes stay as they are, which leaves the PNG signature and header
    // intact and puts the damage into what follows. XOR with a nonzero value is sure to change
    // each byte it touches.
    for (std::size_t i = 60; i < badPngData.size() - 20; ++i) {
        badPngData[i] ^= 0x5A;
    }
    // A PNG header that claims a 100000 x 100000 image.
    std::vector<std::uint8_t> huge = Truncate(png, 33);
    // The 33 bytes kept are the 8-byte signature and the 25-byte header chunk. In them the width
    // is at bytes 16 to 19 and the height at 20 to 23, high byte first: 0x000186A0 = 100000.
    huge[16] = 0x00; huge[17] = 0x01; huge[18] = 0x86; huge[19] = 0xA0;
    huge[20] = 0x00; huge[21] = 0x01; huge[22] = 0x86; huge[23] = 0xA0;

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", Truncate(png, 8)},
        {"png header only", Truncate(png, 33)},
        {"png cut in the data", Truncate(png, png.size() / 2)},
        {"png corrupt data", badPngData},
        {"png oversized", huge},
        {"jpeg markers only", {0xFF, 0xD8, 0xFF, 0xD9}},
        {"jpeg cut after the header", Truncate(jpg, 200)},
        {"jpeg cut in the scan", Truncate(jpg, jpg.size() - 40)},
    };
    for (const auto& c : cases) {
        const auto result = TextureCodec::Decode(c.bytes);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }

    // Within the side limit but past the pixel limit: refused from the header.
    std::vector<std::uint8_t> manyPixels = Truncate(png, 33);
    // 0x00002000 = 8192 for both sides, about 67 million pixels. No pixel data follows, so an
    // error that names the size shows that the size is checked before the missing data is noticed.
    manyPixels[16] = 0x00; manyPixels[17] = 0x00; manyPixels[18] = 0x20; manyPixels[19] = 0x00;
    manyPixels[20] = 0x00; manyPixels[21] = 0x00; manyPixels[22] = 0x20; manyPixels[23] = 0x00;
    EXPECT_EQ(TextureCodec::Decode(manyPixels).error, "Image size 8192x8192 is not supported.");
}

TEST(TextureCodecTest, RandomBytesNeverCrash)
{
    // A fixed seed gives the same damage on each run with the same C library, so a failure can be
    // repeated.
    std::srand(7);
    const auto png = TextureCodec::EncodeToPng(Quadrants(16, 16)).bytes;
    for (int round = 0; round < 200; ++round) {
        // Starts again from the intact image, so damage does not pile up over the rounds; at most
        // six bytes differ from it.
        auto bytes = png;
        for (int k = 0; k < 6; ++k) {
            bytes[static_cast<std::size_t>(std::rand()) % bytes.size()] = static_cast<std::uint8_t>(std::rand());
        }
        const auto result = TextureCodec::Decode(bytes);
        // Some damage still leaves a readable image, so success is allowed here, provided that the
        // buffer fits the reported size.
        if (result.Ok()) {
            EXPECT_EQ(result.texture->rgba.size(), static_cast<std::size_t>(result.texture->width * result.texture->height * 4));
        }
    }
}

TEST(TextureCodecTest, EncodingAnInvalidTextureFails)
{
    Texture empty;
    EXPECT_FALSE(TextureCodec::EncodeToPng(empty).Ok());
    Texture mismatched;
    mismatched.width = 2;
    mismatched.height = 2;
    // One pixel's worth of bytes, where 2x2 needs 16.
    mismatched.rgba.resize(4);
    EXPECT_FALSE(TextureCodec::EncodeToJpg(mismatched).Ok());
}

} // namespace
