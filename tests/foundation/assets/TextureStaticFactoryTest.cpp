/*
 * Tests the pooling and drawing of RGBA textures, their scaling, and the copying of a file load
 * result. The factory keeps its pools, name counters and invalid-texture default in static state,
 * so its pool and circle tests share a fixture that resets them on both sides. Textures go out
 * through the getters and come back through the return calls, and the tests compare shared
 * pointers to see whether an object was reused. Pixels are read through a helper that counts rows
 * from the bottom, although the buffer stores the top row first.
 */
#include "foundation/assets/FileLoadResult.h"
#include "foundation/assets/TextureScaler.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/utils/Color32.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using MerrowinLab::Utils::Color32;
using MerrowinLab::Utils::TextureStaticFactory;

// Pixel at column x, row y counted from the bottom.
Color32 PixelAt(const engine::Texture& t, int x, int y)
{
    // In a 9 by 9 texture, pixel (4, 6) lies in stored row 9 - 1 - 6 = 2, so its bytes start at (2
    // * 9 + 4) * 4 = 88. The caller must keep x and y inside the texture, as nothing checks them
    // here.
    const auto at = (static_cast<std::size_t>(t.height - 1 - y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
    return {t.rgba[at], t.rgba[at + 1], t.rgba[at + 2], t.rgba[at + 3]};
}

void Fill(engine::Texture& t, Color32 c)
{
    for (std::size_t i = 0; i < t.rgba.size(); i += 4) {
        t.rgba[i] = c.r;
        t.rgba[i + 1] = c.g;
        t.rgba[i + 2] = c.b;
        t.rgba[i + 3] = c.a;
    }
}

// Resetting before a test gives it empty pools and names that start at #1; resetting after it
// keeps its textures from reaching later tests. The invalid default is cleared separately.
class TextureStaticFactoryTest : public ::testing::Test {
protected:
    TextureStaticFactoryTest() { TextureStaticFactory::Reset(); }
    ~TextureStaticFactoryTest() override
    {
        TextureStaticFactory::Reset();
        TextureStaticFactory::SetInvalidTextureDefault(nullptr);
    }
};

TEST_F(TextureStaticFactoryTest, NewTexturesAreTransparentAndNamedInOrder)
{
    const auto first = TextureStaticFactory::GetTextureRGBA32(4, 2);
    const auto second = TextureStaticFactory::GetTextureRGBA32(4, 2);
    EXPECT_EQ(first->name, "tex_rgba32_#1.jpg");
    EXPECT_EQ(second->name, "tex_rgba32_#2.jpg");
    EXPECT_EQ(first->rgba, std::vector<std::uint8_t>(4 * 2 * 4, 0));
    // The editor grid textures have a counter of their own, so this one is #1 after two plain
    // textures.
    EXPECT_EQ(TextureStaticFactory::GetTextureRGBA32_ForEditorGrid(2, 2)->name, "tex_rgba32__for_editor_grid#1.jpg");
    EXPECT_THROW(TextureStaticFactory::GetTextureRGBA32(0, 2), std::invalid_argument);
}

TEST_F(TextureStaticFactoryTest, ATextureReturnedTwiceIsPooledOnce)
{
    const auto texture = TextureStaticFactory::GetTextureRGBA32(8, 8);
    TextureStaticFactory::ReturnTextureRGBA32(texture);
    TextureStaticFactory::ReturnTextureRGBA32(texture);
    TextureStaticFactory::ReturnTextureRGBA32(nullptr);
    // A second pool entry for the same texture would hand it out again on the next line, leaving
    // two users drawing into one buffer. The pointer held here keeps the object alive, so the
    // comparison cannot be fooled by a reused address.
    EXPECT_EQ(TextureStaticFactory::GetTextureRGBA32(8, 8), texture);
    EXPECT_NE(TextureStaticFactory::GetTextureRGBA32(8, 8), texture);

    const auto grid = TextureStaticFactory::GetTextureRGBA32_ForEditorGrid(4, 4);
    TextureStaticFactory::ReturnTextureRGBA32_ForEditorGrid(grid);
    TextureStaticFactory::ReturnTextureRGBA32_ForEditorGrid(grid);
    EXPECT_EQ(TextureStaticFactory::GetTextureRGBA32_ForEditorGrid(4, 4), grid);
    EXPECT_NE(TextureStaticFactory::GetTextureRGBA32_ForEditorGrid(4, 4), grid);
}

TEST_F(TextureStaticFactoryTest, TheInvalidTextureDefaultNeverEntersAPool)
{
    const auto invalid = std::make_shared<engine::Texture>(engine::Texture{2, 2, std::vector<std::uint8_t>(16, 255), "invalid"});
    // The default has to be registered before it is returned, because the return calls can
    // recognise it only by then. It may be shown in many places, so handing it out for drawing
    // would change them too.
    TextureStaticFactory::SetInvalidTextureDefault(invalid);
    TextureStaticFactory::ReturnTextureRGBA32(invalid);
    TextureStaticFactory::ReturnTextureRGBA32_ForEditorGrid(invalid);
    EXPECT_NE(TextureStaticFactory::GetTextureRGBA32(2, 2), invalid);
    EXPECT_NE(TextureStaticFactory::GetTextureRGBA32_ForEditorGrid(2, 2), invalid);
}

TEST_F(TextureStaticFactoryTest, APooledTextureKeepsItsPixelsOrTakesTheNewSize)
{
    const auto texture = TextureStaticFactory::GetTextureRGBA32(4, 4);
    Fill(*texture, {9, 8, 7, 6});
    TextureStaticFactory::ReturnTextureRGBA32(texture);
    const auto again = TextureStaticFactory::GetTextureRGBA32(4, 4);
    ASSERT_EQ(again, texture);
    // Reuse does not clear the pixels, so a caller that draws only part of a pooled texture sees
    // the old content in the rest.
    EXPECT_EQ(PixelAt(*again, 3, 3), (Color32{9, 8, 7, 6}));

    TextureStaticFactory::ReturnTextureRGBA32(again);
    // A pooled texture is reused even when the size differs. The same object goes from 4 by 4, or
    // 64 bytes, to 6 by 3, or 72 bytes.
    const auto resized = TextureStaticFactory::GetTextureRGBA32(6, 3);
    ASSERT_EQ(resized, texture);
    EXPECT_EQ(resized->width, 6);
    EXPECT_EQ(resized->height, 3);
    EXPECT_EQ(resized->rgba.size(), 6u * 3u * 4u);
}

TEST_F(TextureStaticFactoryTest, ACircleOverwritesOnlyItsBoundingSquare)
{
    const auto old = TextureStaticFactory::GetTextureRGBA32(9, 9);
    const Color32 stale{50, 60, 70, 80};
    // Filling the pooled texture with a colour the circle never uses makes untouched pixels
    // recognisable later.
    Fill(*old, stale);
    TextureStaticFactory::ReturnTextureRGBA32(old);

    // The centre is (4, 4) and the radius 2, so the bounding square spans 2 to 6 on both axes. Its
    // corner (2, 2) has 4 + 4 = 8, not below 4, and is cleared, while column 1 lies outside and
    // keeps the stale colour.
    const auto circle = TextureStaticFactory::CreateCircleTexture({1, 0, 0, 1}, 9, 9, 4, 4, 2);
    ASSERT_EQ(circle, old);
    const Color32 red{255, 0, 0, 255};
    const Color32 clear{0, 0, 0, 0};
    EXPECT_EQ(PixelAt(*circle, 4, 4), red);
    EXPECT_EQ(PixelAt(*circle, 5, 5), red);    // 1 + 1 < 4
    EXPECT_EQ(PixelAt(*circle, 4, 6), clear);  // on the radius: outside
    EXPECT_EQ(PixelAt(*circle, 2, 2), clear);  // corner of the square
    EXPECT_EQ(PixelAt(*circle, 1, 4), stale);  // outside the square
    EXPECT_EQ(PixelAt(*circle, 8, 8), stale);
}

TEST_F(TextureStaticFactoryTest, ACirclePastTheEdgeIsClippedNotWrapped)
{
    // The centre's column is the 3 and its row the 1, which the circle above cannot show because
    // both are 4. The radius of 2 reaches past column 3, the last one; without clipping, column 4
    // would land in column 0 of a neighbouring row.
    const auto circle = TextureStaticFactory::CreateCircleTexture({0, 0, 1, 1}, 4, 4, 1, 3, 2);
    EXPECT_EQ(PixelAt(*circle, 3, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(*circle, 0, 2), (Color32{0, 0, 0, 0})) << "nothing wrapped into the next row";
}

// The sizes with padding leave whole tiles: (45 - 5) / 4 = 10, (50 - 10) / 4 = 10 and (64 - 20) /
// 4 = 11. Size 41 with padding 0 covers a grid without lines.
struct GridCase {
    int size;
    int padding;
};

class FillTileTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(FillTileTest, TheOutermostRingHasTheFrontColour)
{
    const auto [size, padding] = GetParam();
    engine::Texture texture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), 0), "grid"};
    // The back colour comes before the front colour, here black and then white.
    TextureStaticFactory::FillTile(size, size, {4, 4}, {padding, padding}, {0, 0, 0, 1}, {1, 1, 1, 1}, texture);
    const Color32 front{255, 255, 255, 255};
    // The ring must be white even with padding 0, where no line has a thickness of its own.
    for (int i = 0; i < size; ++i) {
        EXPECT_EQ(PixelAt(texture, i, 0), front);
        EXPECT_EQ(PixelAt(texture, i, size - 1), front);
        EXPECT_EQ(PixelAt(texture, 0, i), front);
        EXPECT_EQ(PixelAt(texture, size - 1, i), front);
    }
    if (padding > 0) {
        // 4 tiles of (size - 5 p) / 4 pixels between lines p pixels thick.
        const int cell = (size - 5 * padding) / 4 + padding;
        // For size 50 and padding 2, a cell is 10 + 2 = 12 pixels. Pixels 0 and 1 are line, 2 to
        // 11 tile, 12 and 13 line, and the next tile starts at 14, which gives the four probes
        // below.
        const Color32 back{0, 0, 0, 255};
        EXPECT_EQ(PixelAt(texture, padding, padding), back);
        EXPECT_EQ(PixelAt(texture, cell, padding), front) << "the line after the first tile";
        EXPECT_EQ(PixelAt(texture, cell + padding, cell + padding), back);
        EXPECT_EQ(PixelAt(texture, cell - 1, cell - 1), back);
    }
}

INSTANTIATE_TEST_SUITE_P(Paddings, FillTileTest,
                         ::testing::Values(GridCase{41, 0}, GridCase{45, 1}, GridCase{50, 2}, GridCase{64, 4}));

TEST(TextureScalerTest, ResizesInPlaceKeepingAUniformColour)
{
    using MerrowinLab::Utils::FilterMode;
    for (const FilterMode mode : {FilterMode::Point, FilterMode::Bilinear, FilterMode::Trilinear}) {
        engine::Texture texture{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 0), "photo"};
        Fill(texture, {10, 200, 30, 255});
        // One axis shrinks and the other grows in the same call. With a single colour,
        // interpolation has nothing to blend, so the three modes must agree exactly.
        MerrowinLab::Utils::TextureScaler::Scale(texture, 3, 5, mode);
        EXPECT_EQ(texture.width, 3);
        EXPECT_EQ(texture.height, 5);
        ASSERT_EQ(texture.rgba.size(), 3u * 5u * 4u);
        EXPECT_EQ(PixelAt(texture, 1, 2), (Color32{10, 200, 30, 255}));
        EXPECT_EQ(texture.name, "photo");
    }
    engine::Texture texture{2, 2, std::vector<std::uint8_t>(16, 0), ""};
    EXPECT_THROW(MerrowinLab::Utils::TextureScaler::Scale(texture, 0, 2, FilterMode::Point), std::invalid_argument);
}

TEST(TextureScalerTest, PointSamplingPicksTheNearestPixel)
{
    // One red and one blue pixel widen to four, two for each source pixel. The middle two are the
    // ones next to the switch.
    engine::Texture texture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, ""};
    MerrowinLab::Utils::TextureScaler::Scale(texture, 4, 1, MerrowinLab::Utils::FilterMode::Point);
    EXPECT_EQ(PixelAt(texture, 1, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(texture, 2, 0), (Color32{0, 0, 255, 255}));
}

TEST(FileLoadResultTest, CopiesLeaveTheOriginalTextureBehind)
{
    PVA::Core::Models::FileLoadResult result;
    result.Path = "/sdcard/a.png";
    result.NewFileName = "b.png";
    result.Extension = PVA::Core::Models::FileExtensionType::Texture;
    result.FileContent = 42;
    // The source needs a real texture here, or the null in the copy would prove nothing.
    result.OriginalTexture = std::make_shared<engine::Texture>();
    const PVA::Core::Models::FileLoadResult copy(result);
    EXPECT_EQ(copy.Path, result.Path);
    EXPECT_EQ(std::any_cast<int>(copy.FileContent), 42);
    EXPECT_EQ(copy.OriginalTexture, nullptr);
    EXPECT_EQ(result.ToString(), "Path - /sdcard/a.png; NewFileName: b.png; Extension: Texture");
    EXPECT_FALSE(PVA::Core::Models::FileLoadResult::Equal{}(result, copy));
    // Equal hashes for unequal results are allowed, so a hash match alone must not be taken as
    // equality.
    EXPECT_EQ(PVA::Core::Models::FileLoadResult::Hash{}(result), PVA::Core::Models::FileLoadResult::Hash{}(copy));
}

} // namespace
