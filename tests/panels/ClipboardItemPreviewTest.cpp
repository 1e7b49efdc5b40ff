// A clipboard image preview on the headless scene: the stored picture it shows, its texture's
// round trip through the shared pool, an empty stored item that keeps the previous picture, and
// the tap that hands the hash and the texture on.
#include "engine/loop/Scheduler.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/text/StringExtend.h"
#include "network/LocalStorageService.h"
#include "panels/clipboard/ImageSourceClipboardItemPreview.h"
#include "shell/GuiRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ClipboardItemPreviewTest {
namespace {

using MerrowinLab::Utils::TextureStaticFactory;
using PVA::GUI::ImageSourceClipboardItemPreview;

std::string Png(int width, int height)
{
    engine::Texture texture;
    texture.width = width;
    texture.height = height;
    // Four bytes a pixel, all 255: a 6 x 3 picture takes 72 bytes, opaque white.
    texture.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    return PVA::Core::StringExtend::ToBase64(std::string(png.bytes.begin(), png.bytes.end()));
}

TEST(ClipboardItemPreview, ShowsTheStoredPictureKeepsItForAnEmptyItemAndGivesItsTextureBack)
{
    // The pool is static and outlives a test, so it is reset first; a texture left by another test
    // could otherwise answer the last check.
    TextureStaticFactory::Reset();
    engine::SceneHarness harness;
    // The preview's fetch runs on the main thread's scheduler.
    struct CurrentScheduler {
        // Declared after the harness and so destroyed before it, which clears the current
        // scheduler while the scheduler still exists.
        explicit CurrentScheduler(engine::Scheduler& s) { engine::Scheduler::SetCurrent(&s); }
        ~CurrentScheduler() { engine::Scheduler::SetCurrent(nullptr); }
    } current{harness.GetScheduler()};
    PVA::Network::LocalStorageService storage;
    storage.AddBase64StorageItem("wide", Png(6, 3));
    storage.AddBase64StorageItem("empty", "");
    // Stretched over the whole root canvas, so the tap further down lands on the preview.
    auto& object = PVA::GUI::GuiRect::Create(harness.GetScene(), "Preview", harness.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& image = object.AddComponent<engine::Image>();
    auto& preview = object.AddComponent<ImageSourceClipboardItemPreview>();
    std::string tappedHash;
    std::shared_ptr<engine::Texture> tappedTexture;
    // Captures locals by reference, so the callback may only run while this test body does.
    const auto onClick = [&](const std::string& hash, const std::shared_ptr<engine::Texture>& texture) {
        tappedHash = hash;
        tappedTexture = texture;
    };

    preview.Initialize("wide", onClick);
    // The picture is there only after a step, since the fetch runs on the scheduler.
    harness.Step();
    const auto shown = preview.CachedTexture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, 6);
    ASSERT_TRUE(image.GetSprite());
    // Compares pointers: the sprite must use the very texture the preview caches, not an equal
    // copy.
    EXPECT_EQ(image.GetSprite()->texture, shown);
    EXPECT_EQ(image.GetSprite()->pivot, (engine::Vector2{0, 0}));
    EXPECT_EQ(image.GetSprite()->pixelsPerUnit, 100);
    harness.Tap({540, 960});
    EXPECT_EQ(tappedHash, "wide");
    EXPECT_EQ(tappedTexture, shown);

    // Kept so that the check after the empty item tells the same sprite from a new one with the
    // same look.
    const auto sprite = image.GetSprite();
    preview.Initialize("empty", onClick);
    harness.Step();
    EXPECT_EQ(image.GetSprite(), sprite) << "an empty stored item keeps the previous picture";
    EXPECT_EQ(preview.CachedTexture(), shown);

    // Deactivating the object is what makes the preview let go of its texture.
    object.SetActive(false);
    EXPECT_FALSE(preview.CachedTexture());
    // A 2 x 2 request returns the object that held the 6 x 3 picture. The local pointer still owns
    // it, so its address cannot have been reused by a new texture.
    EXPECT_EQ(TextureStaticFactory::GetTextureRGBA32(2, 2), shown) << "the pool has the texture back";
}

} // namespace
} // namespace ClipboardItemPreviewTest
