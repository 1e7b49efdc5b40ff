// Loading picked image files upright and capped, naming orientations and sprites, and the image
// archive that moves with a widget's new uid.
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "model/events/LayoutEvents.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/AssetFileData.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using PVA::GUI::AssetDataFileHelper;
using PVA::GUI::AssetDataFileManager;
using PVA::GUI::AssetFileDataState;
using PVA::GUI::NativeImageOrientation;

// Exif numbers 5 and 7 combine a mirroring with a quarter turn. The enum values used here have no
// such combination, and the two are expected as Default, like 1 and text that is no number.
TEST(ImageOrientation, EveryExifNumberAndUnreadableText)
{
    const struct {
        const char* text;
        NativeImageOrientation orientation;
    } cases[] = {
        {"2", NativeImageOrientation::FlipHorizontal}, {"3", NativeImageOrientation::Rotate180}, {"4", NativeImageOrientation::FlipVertical},
        {"5", NativeImageOrientation::Default},        {"6", NativeImageOrientation::Rotate90},  {"7", NativeImageOrientation::Default},
        {"8", NativeImageOrientation::Rotate270},      {"1", NativeImageOrientation::Default},   {"turned", NativeImageOrientation::Default},
        {"", NativeImageOrientation::Default},
    };
    for (const auto& c : cases) {
        // The text is printed on failure because the loop would otherwise not tell which row was
        // wrong.
        EXPECT_EQ(AssetDataFileHelper::GetNativeImageOrientation(c.text), c.orientation) << c.text;
    }
}

// Runs the asynchronous loaders on a clock the test moves by hand. Nothing is delivered until
// RunUntil runs frames, so a test can look at the state between the call and its callback.
class ImageFileLoadingTest : public ::testing::Test {
protected:
    // The loading functions are not handed a scheduler, so the fixture's own must be the current
    // one before a test calls them.
    ImageFileLoadingTest() { engine::Scheduler::SetCurrent(&scheduler); }
    ~ImageFileLoadingTest() override
    {
        // The scheduler is a member and dies after this body; clearing the pointer first keeps the
        // current scheduler from dangling.
        engine::Scheduler::SetCurrent(nullptr);
        std::error_code ignored;
        // The error_code overload reports a failed delete without throwing, as an exception
        // leaving a destructor would end the test program.
        std::filesystem::remove_all(folder, ignored);
    }
    // A PNG of the size, red in its top-left pixel, written into the folder.
    std::filesystem::path WritePng(const std::string& name, int width, int height)
    {
        engine::Texture texture;
        texture.width = width;
        texture.height = height;
        // All channels at 255 make opaque white; clearing green and blue of the first pixel then
        // leaves it red.
        texture.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
        texture.rgba[1] = 0;
        texture.rgba[2] = 0;
        const auto encoded = engine::TextureCodec::EncodeToPng(texture);
        // The constructor doesn't create the folder, so the first picture written does.
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(encoded.bytes.data()), static_cast<std::streamsize>(encoded.bytes.size()));
        return path;
    }
    // Frames of 100 ms until the condition holds, at most 3 s of the clock.
    template <class Condition>
    bool RunUntil(Condition condition)
    {
        // The condition is tested before each frame, so one that already holds runs no frame.
        for (int frame = 0; frame < 30 && !condition(); ++frame) {
            clock.Advance(std::chrono::milliseconds(100));
            scheduler.RunFrame();
        }
        // Asked once more, so that a change made by the thirtieth frame still counts.
        return condition();
    }

    // Declared before the scheduler, which is built from it and is destroyed first.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::filesystem::path folder = pva_test::UniqueTempPath("image-loading");
};

TEST_F(ImageFileLoadingTest, ASpriteArrivesAfterTheOrientationWaitNeverBeforeTheCallReturns)
{
    const auto file = WritePng("shot.png", 40, 20);
    std::shared_ptr<engine::Sprite> sprite;
    bool called = false;
    AssetDataFileHelper::GetSpriteFromFile(file, [&](std::shared_ptr<engine::Sprite> loaded, const std::string& text) {
        sprite = std::move(loaded);
        // The flag stays false if the loader passes a text along with the sprite, so the wait
        // below fails in that case too.
        called = text.empty();
    });
    EXPECT_FALSE(called) << "never before the call returns";
    ASSERT_TRUE(RunUntil([&] { return called; })) << "within the orientation wait";
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width, 40);
    EXPECT_EQ(sprite->texture->height, 20);
    EXPECT_EQ(sprite->texture->name, "shot.png");

    bool missing = false;
    AssetDataFileHelper::GetSpriteFromFile(folder / "gone.png", [&](auto, const std::string&) { missing = true; });
    // The condition never holds, so all 30 frames run and a late callback gets the full 3 s to
    // show itself.
    RunUntil([] { return false; });
    EXPECT_FALSE(missing) << "a missing file never calls back";
}

// Two steps are told apart: the cap shrinks the texture, and the crop narrows the sprite's rect to
// the container's proportions while the texture keeps its capped size.
TEST_F(ImageFileLoadingTest, AnAttributesPictureIsCappedAndCroppedToItsControl)
{
    const struct {
        int width, height;
        engine::Vector2 container;
        int cappedWidth, cappedHeight;
        float spriteWidth, spriteHeight;
    } cases[] = {
        {400, 200, {2, 1}, 400, 200, 400, 200},
        {401, 200, {2, 1}, 400, 199, 398, 199},
        {1000, 1000, {1, 1}, 300, 300, 300, 300},
        {1000, 1000, {2, 1}, 300, 300, 300, 150},
    };
    // In the second row 401 is capped to 400, and 200 * 400 / 401 = 199.5 is expected as 199; a
    // 2:1 cut of that height is 398 wide. In the last row 1000 x 1000 becomes 300 x 300, and 2:1
    // of that width leaves 150 of the height.
    for (const auto& c : cases) {
        // The rows share one file name, so the expected sizes come out only if the file's present
        // content is loaded.
        const auto file = WritePng("big.png", c.width, c.height);
        std::shared_ptr<engine::Sprite> sprite;
        AssetDataFileHelper::GetSpriteFromFileCompressed(file, c.container, [&](std::shared_ptr<engine::Sprite> loaded) { sprite = std::move(loaded); });
        ASSERT_TRUE(RunUntil([&] { return sprite != nullptr; })) << c.width;
        EXPECT_EQ(sprite->texture->width, c.cappedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(sprite->texture->height, c.cappedHeight);
        // The crop may be off by a pixel from rounding; the texture sizes above must match
        // exactly.
        EXPECT_NEAR(sprite->rect.width, c.spriteWidth, 1.0f);
        EXPECT_NEAR(sprite->rect.height, c.spriteHeight, 1.0f);
    }
}

TEST_F(ImageFileLoadingTest, ASpritesHashIsThatOfItsPixelsAndNoSpriteIsRefused)
{
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 1;
    texture->height = 1;
    texture->rgba = {1, 2, 3, 4};
    const auto sprite = engine::Sprite::Create(texture);
    // The hash covers the raw RGBA bytes, not an encoded PNG, so it does not depend on the
    // encoder.
    EXPECT_EQ(AssetDataFileHelper::GetSpriteHash(sprite.get()), AssetDataFileHelper::GetHash(texture->rgba));
    EXPECT_THROW(AssetDataFileHelper::GetSpriteHash(nullptr), std::invalid_argument);
}

TEST_F(ImageFileLoadingTest, AWidgetsNewUidTakesItsArchiveFileAndItsImages)
{
    // The manager is never called about the rename below. It reacts to the event, so it has to
    // exist, with its data folder set, before the event is raised.
    AssetDataFileManager assets;
    assets.SetDataFolder(folder);
    std::filesystem::create_directories(folder);
    // Archives are named by the widget's uid followed by _0, the same key the store uses for its
    // assets.
    std::ofstream(folder / "tmp-1_0.zip") << "archive";
    const std::string hash(32, 'a');
    const std::string kept(32, 'b');
    auto& store = assets.GetAssetDataProvider();
    store.AddAsset("tmp-1_0", std::make_shared<PVA::GUI::AssetFileData>("/img/a.png", hash, hash, PVA::Core::Models::FileExtensionType::Texture, nullptr));
    // The new uid already owns an image, so the move has to add to its assets and not replace
    // them.
    store.AddAsset("w-7_0", std::make_shared<PVA::GUI::AssetFileData>("/img/b.png", kept, kept, PVA::Core::Models::FileExtensionType::Texture, nullptr));

    PVA::Core::Signals::WidgetUidChangedEvent::Invoke(PVA::Core::Signals::WidgetUidChangedEventSignalData{"tmp-1", "w-7", nullptr});
    EXPECT_FALSE(std::filesystem::exists(folder / "tmp-1_0.zip"));
    EXPECT_TRUE(std::filesystem::exists(folder / "w-7_0.zip")) << "the archive moved with the widget";
    ASSERT_TRUE(store.HasAsset("w-7_0", hash));
    EXPECT_EQ(store.GetAsset("w-7_0", hash)->State(), AssetFileDataState::Dirty) << "it goes out with the next save";
    EXPECT_TRUE(store.HasAsset("w-7_0", kept));
    // The images are moved, not copied: nothing stays under the old key.
    EXPECT_FALSE(store.HasAssets("tmp-1_0"));

    // A uid that would name a file elsewhere moves nothing.
    std::ofstream(folder / "w-8_0.zip") << "archive";
    PVA::Core::Signals::WidgetUidChangedEvent::Invoke(PVA::Core::Signals::WidgetUidChangedEventSignalData{"w-8", "../escape", nullptr});
    EXPECT_TRUE(std::filesystem::exists(folder / "w-8_0.zip"));
    // Joined to the data folder, the uid ../escape would name escape_0.zip in the parent folder,
    // which is the path checked here.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape_0.zip"));
}

} // namespace
