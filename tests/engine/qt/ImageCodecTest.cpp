/*
 * Puts small textures through ImageCodec and compares the decoded bytes with the source. The round
 * trips go through ToImage first, then are encoded in memory or saved under a temporary directory
 * and read back. Failures come back as empty results with one log line, or as a null image.
 */
#include "QtTestApp.h"

#include "engine/log/LogCapture.h"
#include "engine/qt/ImageCodec.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>

namespace engine::qt {
namespace {

// A 4x3 texture whose every pixel differs, with a few translucent ones.
Texture Pattern()
{
    Texture texture;
    texture.width = 4;
    texture.height = 3;
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            // The factors keep every channel below 256, so nothing wraps: the last pixel, (3, 2),
            // is {180, 200, 170, 128}. Column 3 holds the translucent pixels.
            texture.rgba.insert(texture.rgba.end(), {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100),
                                                        static_cast<std::uint8_t>(200 - x * 10), static_cast<std::uint8_t>(x == 3 ? 128 : 255)});
        }
    }
    return texture;
}

class ImageCodecTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestPlatform(); }
    QTemporaryDir dir_;
};

TEST_F(ImageCodecTest, PngRoundTripKeepsEveryByteAndRowOrder)
{
    const Texture source = Pattern();
    const auto decoded = ImageCodec::Decode(ImageCodec::EncodePng(ImageCodec::ToImage(source)));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 4);
    EXPECT_EQ(decoded->height, 3);
    // Exact equality also rules out a detour through premultiplied colour: 180 at alpha 128 would
    // become 90 and come back as 179.
    EXPECT_EQ(decoded->rgba, source.rgba);
}

TEST_F(ImageCodecTest, PngFileRoundTrip)
{
    const std::string path = dir_.filePath("shot.png").toStdString();
    ASSERT_TRUE(ImageCodec::SavePng(ImageCodec::ToImage(Pattern()), path));
    const auto loaded = ImageCodec::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rgba, Pattern().rgba);
}

TEST_F(ImageCodecTest, JpegIsOpaqueAndClose)
{
    Texture flat;
    flat.width = 16;
    flat.height = 16;
    // One flat colour, because JPEG is lossy and detail would add errors. The count has to reach
    // 16 × 16, or ToImage would return a null image.
    for (int i = 0; i < 256; ++i) {
        flat.rgba.insert(flat.rgba.end(), {200, 40, 90, 255});
    }
    const std::string path = dir_.filePath("shot.jpg").toStdString();
    ASSERT_TRUE(ImageCodec::SaveJpeg(ImageCodec::ToImage(flat), path, 95));
    const auto loaded = ImageCodec::Load(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->rgba.size(), flat.rgba.size());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(loaded->rgba[i], flat.rgba[i], 4) << "channel " << i;
    }
    const auto bytes = ImageCodec::EncodeJpeg(ImageCodec::ToImage(Pattern()));
    ASSERT_GE(bytes.size(), 2u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
}

TEST_F(ImageCodecTest, BadInputFailsWithAReason)
{
    LogCapture log;
    EXPECT_FALSE(ImageCodec::Decode({1, 2, 3, 4, 5}));
    EXPECT_FALSE(ImageCodec::Decode({}));
    EXPECT_FALSE(ImageCodec::Load(dir_.filePath("missing.png").toStdString()));
    EXPECT_FALSE(ImageCodec::SavePng(ImageCodec::ToImage(Pattern()), dir_.filePath("no/such/dir/x.png").toStdString()));
    const auto texts = log.Texts();
    // One line per failed call, in call order, which lets texts[2] stand for the missing file and
    // texts[3] for the unwritable path.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].rfind("Cannot decode image: ", 0), 0u) << texts[0];
    EXPECT_NE(texts[2].find("missing.png"), std::string::npos) << texts[2];
    EXPECT_NE(texts[3].find("Cannot write "), std::string::npos) << texts[3];
}

TEST_F(ImageCodecTest, MalformedTextureGivesNullImage)
{
    Texture shortBuffer = Pattern();
    // Leaves 47 bytes where 4 × 3 × 4 = 48 are due.
    shortBuffer.rgba.pop_back();
    EXPECT_TRUE(ImageCodec::ToImage(shortBuffer).isNull());
    EXPECT_TRUE(ImageCodec::ToImage(Texture{}).isNull());
}

} // namespace
} // namespace engine::qt
