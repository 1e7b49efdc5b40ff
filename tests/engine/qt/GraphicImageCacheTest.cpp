/*
 * Checks the cache that turns a texture region and a tint into a QImage: when an image is reused,
 * when EndFrame drops it, from which edge regions are measured and what a malformed texture gives.
 * EndFrame is called by hand to age the entries.
 */
#include "SceneFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/qt/GraphicImageCache.h"

namespace engine::qt {
namespace {

TEST(GraphicImageCache, ReusesImagesAndDropsReleasedOrIdleOnes)
{
    testing::TestPlatform();
    GraphicImageCache cache;
    auto kept = std::shared_ptr<const Texture>(testing::MakeTexture(4, 4, qRgba(255, 0, 0, 255)));
    auto released = std::shared_ptr<const Texture>(testing::MakeTexture(4, 4, qRgba(0, 255, 0, 255)));
    const Rect whole{0, 0, 4, 4};

    const QImage* first = &cache.FromTexture(kept, whole, Color::White());
    // The equal address shows a cache hit; the pointer is compared and never read through.
    EXPECT_EQ(&cache.FromTexture(kept, whole, Color::White()), first);
    // Black times red gives black. Another tint needs an image of its own, and the region of
    // `released` makes the third.
    EXPECT_EQ(cache.FromTexture(kept, whole, Color{0, 0, 0, 1}).pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(cache.FromTexture(released, {0, 0, 2, 4}, Color::White()).size(), QSize(2, 4));
    EXPECT_EQ(cache.Size(), 3u);

    // This was the last owner: a cached image does not keep its texture alive, and the next
    // EndFrame drops the entry.
    released.reset();
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 2u);

    // The white tint stays in use, the black one goes idle.
    for (int frame = 0; frame <= GraphicImageCache::MaxIdleFrames + 1; ++frame) {
        cache.FromTexture(kept, whole, Color::White());
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
}

TEST(GraphicImageCache, TextureRegionIsMeasuredFromTheBottom)
{
    testing::TestPlatform();
    auto texture = testing::MakeTexture(2, 2, qRgba(255, 0, 0, 255));
    testing::SetTexel(*texture, 0, 1, qRgba(0, 0, 255, 255)); // bottom-left as stored
    GraphicImageCache cache;
    const QImage& bottomLeft = cache.FromTexture(texture, {0, 0, 1, 1}, Color::White());
    ASSERT_EQ(bottomLeft.size(), QSize(1, 1));
    EXPECT_EQ(bottomLeft.pixelColor(0, 0), QColor(0, 0, 255));
}

TEST(GraphicImageCache, MalformedTextureIsNotDrawnAndSaysWhyOnce)
{
    testing::TestPlatform();
    auto texture = testing::MakeTexture(4, 4, qRgba(255, 0, 0, 255));
    texture->name = "broken";
    // 4x4 pixels need 64 bytes.
    texture->rgba.resize(10);
    GraphicImageCache cache;
    LogCapture log;
    EXPECT_TRUE(cache.FromTexture(texture, {0, 0, 4, 4}, Color::White()).isNull());
    EXPECT_TRUE(cache.FromTexture(texture, {0, 0, 4, 4}, Color::White()).isNull());
    // The second request is refused as well, but without another message, so a texture drawn each
    // frame does not flood the log.
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts().front(), "Texture \"broken\" is not drawn: 10 bytes for 4x4 pixels");
}

} // namespace
} // namespace engine::qt
