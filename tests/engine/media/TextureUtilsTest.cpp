/*
 * Checks cropping, centred aspect rectangles, sprite creation and the texture pool on small
 * generated textures. Rectangles count y upwards from the bottom edge, while pixels are stored
 * from the top row down, so the expected crop values go through that flip. Bad rectangles, borders
 * that do not fit, a null texture and a negative size have to throw std::invalid_argument.
 */
#include "engine/media/SpriteUtils.h"
#include "engine/media/TexturePool.h"
#include "engine/media/TextureUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::PixelRect;
using engine::Texture;
using engine::TextureUtils;

// Pixel (x, y) counted from the top row carries r = x, g = y.
Texture Gradient(int w, int h)
{
    Texture t;
    t.width = w;
    t.height = h;
    t.name = "grad";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The casts keep the low eight bits, so pixels have distinct values up to 256 a side.
            // Beyond that they repeat and a wrong offset could go unseen.
            t.rgba.insert(t.rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
        }
    }
    return t;
}

TEST(TextureUtilsTest, CropCountsRowsFromTheBottom)
{
    const Texture source = Gradient(6, 4);
    // Bottom-left 2x1 block starting at x=1: the lowest row is stored row 3.
    const Texture cropped = TextureUtils::Crop(source, {1, 0, 2, 1});
    EXPECT_EQ(cropped.width, 2);
    EXPECT_EQ(cropped.height, 1);
    EXPECT_EQ(cropped.rgba, (std::vector<std::uint8_t>{1, 3, 0, 255, 2, 3, 0, 255}));

    // Rows 2 and 3 from the bottom of a 4-row texture are stored rows 1 and 0.
    const Texture top = TextureUtils::Crop(source, {4, 2, 2, 2});
    EXPECT_EQ(top.rgba[0], 4);
    EXPECT_EQ(top.rgba[1], 0) << "the rect's top row is the texture's first row";
    // Byte 13 is the green of the fourth pixel, in the lower row of the 2x2 result, which comes
    // from stored row 1.
    EXPECT_EQ(top.rgba[4 * 3 + 1], 1);
}

TEST(TextureUtilsTest, CropOutsideTheTextureThrows)
{
    const Texture source = Gradient(4, 4);
    // In turn: past the left edge, past the right (3 + 2 > 4), past the top (3 + 2 > 4), and a
    // width of zero.
    for (const PixelRect r : {PixelRect{-1, 0, 2, 2}, PixelRect{3, 0, 2, 2}, PixelRect{0, 3, 1, 2}, PixelRect{0, 0, 0, 1}}) {
        EXPECT_THROW((void)TextureUtils::Crop(source, r), std::invalid_argument);
    }
    EXPECT_NO_THROW((void)TextureUtils::Crop(source, {0, 0, 4, 4}));
}

TEST(TextureUtilsTest, CenteredAspectRect)
{
    EXPECT_EQ(TextureUtils::CenteredAspectRect(200, 100, 1.0f), (PixelRect{50, 0, 100, 100}));
    EXPECT_EQ(TextureUtils::CenteredAspectRect(100, 200, 1.0f), (PixelRect{0, 50, 100, 100}));
    // The aspect is width over height: at 2.0 the full width leaves a height of 50, with (100 -
    // 50) / 2 = 25 below. An aspect of 0, as in the next case, gives the whole area.
    EXPECT_EQ(TextureUtils::CenteredAspectRect(100, 100, 2.0f), (PixelRect{0, 25, 100, 50}));
    EXPECT_EQ(TextureUtils::CenteredAspectRect(100, 100, 0.0f), (PixelRect{0, 0, 100, 100}));
}

TEST(SpriteUtilsTest, CreateKeepsRectPivotAndBorder)
{
    auto texture = std::make_shared<const Texture>(Gradient(10, 8));
    const auto sprite = engine::SpriteUtils::Create(texture, {2, 1, 6, 6}, {0, 1}, 50, {1, 2, 1, 2});
    EXPECT_EQ(sprite->rect, (engine::Rect{2, 1, 6, 6}));
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(sprite->pixelsPerUnit, 50);
    EXPECT_EQ(sprite->border, (engine::SpriteBorder{1, 2, 1, 2}));
    // Pointers are compared here: the sprite shares the texture and holds no copy of the pixels.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->name, "grad");

    EXPECT_THROW((void)engine::SpriteUtils::Create(texture, {5, 0, 6, 1}), std::invalid_argument);
    // The first and third border values add up to 5, more than the 4 pixels of the rect. The call
    // before fails because 5 + 6 goes past the width of 10.
    EXPECT_THROW((void)engine::SpriteUtils::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {3, 0, 2, 0}),
                 std::invalid_argument);
    EXPECT_THROW((void)engine::SpriteUtils::Create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
}

TEST(SpriteUtilsTest, CentreCroppedMatchesTheContainer)
{
    auto texture = std::make_shared<const Texture>(Gradient(40, 20));
    const auto square = engine::SpriteUtils::CreateCentreCropped(texture, {300, 300});
    // A square container keeps the full height of 20 and cuts the width evenly: (40 - 20) / 2 = 10
    // on the left.
    EXPECT_EQ(square->rect, (engine::Rect{10, 0, 20, 20}));
    EXPECT_EQ(square->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(square->pixelsPerUnit, 100);
    // A container without width gives no usable aspect, so nothing is cropped.
    const auto whole = engine::SpriteUtils::CreateCentreCropped(texture, {0, 10});
    EXPECT_EQ(whole->rect, (engine::Rect{0, 0, 40, 20}));
}

TEST(TexturePoolTest, ReusesOnlyTexturesNobodyHolds)
{
    engine::TexturePool pool(2);
    auto a = pool.Rent(4, 4, "a");
    a->rgba[0] = 9;
    const auto* aBuffer = a.get();
    pool.Return(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(pool.FreeCount(), 1u);

    auto b = pool.Rent(2, 2, "b");
    EXPECT_EQ(b.get(), aBuffer);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->name, "b");
    EXPECT_EQ(b->rgba, std::vector<std::uint8_t>(16, 0)) << "rented pixels are cleared";

    auto shown = b; // a sprite still shows it
    // Another holder remains, so the pool does not take the texture back; renting it out again
    // would overwrite pixels still being shown. The caller's handle is given up all the same.
    pool.Return(b);
    EXPECT_EQ(pool.FreeCount(), 0u);

    auto c1 = pool.Rent(1, 1), c2 = pool.Rent(1, 1), c3 = pool.Rent(1, 1);
    pool.Return(c1);
    pool.Return(c2);
    pool.Return(c3);
    EXPECT_EQ(pool.FreeCount(), 2u) << "the pool keeps at most its limit";
    EXPECT_THROW((void)pool.Rent(-1, 2), std::invalid_argument);
}

} // namespace
