/*
 * Checks how a widget's icon is looked up and how its place in the sorting order is worded. The
 * lookup tries the stored pictures first, then the image archives, then the icon set, and ends
 * with the default sprite when nothing matches or the token is cancelled. It runs as a task on a
 * frame scheduler driven by a manual clock, so tests step the frames themselves and can change the
 * sources between them. The place is computed from the rendered layout and the current widget,
 * which depends on the app mode.
 */
#include "app/widgets/ModeFixture.h"

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/media/TextureCodec.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/text/StringExtend.h"
#include "app/widgets/WidgetUtils.h"
#include "network/LocalStorageService.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetDataFileManager.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace ModeTest {
namespace {

using PVA::Core::SpriteData;
using PVA::Core::SpriteDataType;
using PVA::Core::WidgetUtils;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;

// 32 characters, like an image hash, and also the name of an icon of the set.
const std::string kHash = "0123456789abcdef0123456789ab.svg";

// A 3 x 2 PNG in base64, as the desktop stores pictures.
std::string PngBase64()
{
    engine::Texture texture;
    texture.width = 3;
    texture.height = 2;
    // Four bytes per pixel make 3 * 2 * 4 = 24 bytes. The uneven 3 x 2 size lets a test recognise
    // this picture after decoding.
    texture.rgba.assign(3 * 2 * 4, 200);
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    return PVA::Core::StringExtend::ToBase64(
        std::string_view(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size()));
}

// Icon lookups with every source in place: the storage cache, the image archives and an icon
// set holding one icon named like the test hash and one ordinary icon.
class WidgetIconTest : public ::testing::Test {
protected:
    WidgetIconTest()
    {
        // Set before anything else, so that tasks started by the tests find a scheduler to run on.
        engine::Scheduler::SetCurrent(&scheduler);
        std::filesystem::create_directories(folder);
        for (const std::string& name : {kHash, std::string("content_add.svg")}) {
            // The temporary stream closes at the end of the statement, so both files are complete
            // on disk before the folder is loaded.
            std::ofstream(folder / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"/>)";
        }
        // The provider is optional because it can be built only now, after the folder has its
        // files.
        icons.emplace(PVA::Core::Utils::SvgIconBundle::Load(folder));
        // Keeps the attribute so that SetSource can change the text later; until then the source
        // is empty.
        source = WidgetTest::AddAttribute(widget, PropertyType::Icon, AttributeType::ImageSource, std::string());
    }
    ~WidgetIconTest() override
    {
        // The provider goes before its folder is deleted, and the scheduler pointer is cleared
        // because the scheduler member is destroyed right after this body.
        icons.reset();
        std::filesystem::remove_all(folder);
        engine::Scheduler::SetCurrent(nullptr);
    }

    void SetSource(const std::string& text) { source->SetDefaultValue(ModelTest::Holder(text)); }
    // Files the sprite under the archive name derived from the widget, with kHash as its hash, so
    // a lookup finds it only if the source text is kHash.
    void ArchiveSprite(const std::shared_ptr<engine::Sprite>& sprite)
    {
        assets.GetAssetDataProvider().AddAsset(
            PVA::GUI::AssetDataFileHelper::GetArchiveName(*widget),
            std::make_shared<PVA::GUI::AssetFileData>("/img/" + kHash + ".png", kHash, kHash,
                                                      PVA::Core::Models::FileExtensionType::Texture, sprite));
    }
    // Suits lookups that end by themselves; a test that changes something while the task waits has
    // to start it and run the frames itself.
    SpriteData Run(engine::CancellationToken token = {})
    {
        auto task = WidgetUtils::GetWidgetIcon(widget, token, defaultSprite);
        EXPECT_TRUE(RunUntilDone(task));
        return task.Result();
    }
    // Runs frames until the lookup ends, at most `frames` of them; true when it ended.
    template <class Task>
    bool RunUntilDone(Task& task, int frames = 10)
    {
        // The task is checked before each frame, so one that is already done costs none. The
        // default of 10 frames moves the clock by 200 ms at most, and a stuck lookup fails the
        // test instead of hanging it.
        for (int frame = 0; frame < frames && !task.IsDone(); ++frame) {
            clock.Advance(std::chrono::milliseconds(20));
            scheduler.RunFrame();
        }
        return task.IsDone();
    }

    engine::ManualClock clock;
    // Takes the clock by reference, so the clock must be declared above it.
    engine::Scheduler scheduler{clock};
    std::filesystem::path folder = pva_test::UniqueTempPath("widget-icons");
    std::optional<PVA::Core::Utils::IconsBundleProvider> icons;
    // GetWidgetIcon is not given the storage or the assets; having them alive in the fixture is
    // enough for it to find them.
    PVA::Network::LocalStorageService storage;
    PVA::GUI::AssetDataFileManager assets;
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<PVA::Core::Models::IAttribute> source;
    // Two separate sprites, so comparing pointers tells which source answered.
    std::shared_ptr<engine::Sprite> defaultSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> archived = std::make_shared<engine::Sprite>();
};

TEST_F(WidgetIconTest, EmptySourceGivesTheDefaultImage)
{
    const auto result = Run();
    EXPECT_EQ(result.Sprite, defaultSprite);
    EXPECT_EQ(result.Type, SpriteDataType::Image);
}

TEST_F(WidgetIconTest, IconNameGivesTheSvgIcon)
{
    SetSource("content_add.svg");
    const auto result = Run();
    EXPECT_EQ(result.Type, SpriteDataType::Svg);
    ASSERT_NE(result.Icon, nullptr);
    EXPECT_EQ(result.Icon, icons->GetIconSprite("content_add.svg"));
}

TEST_F(WidgetIconTest, UnknownNameGivesTheDefaultImage)
{
    SetSource("no_such_icon.svg");
    const auto result = Run();
    EXPECT_EQ(result.Sprite, defaultSprite);
    EXPECT_EQ(result.Type, SpriteDataType::Image);
    // No icon may be set alongside the default sprite, so the type and the filled field agree.
    EXPECT_EQ(result.Icon, nullptr);
}

TEST_F(WidgetIconTest, CachedSpriteWinsOverTheArchive)
{
    SetSource(kHash);
    // Both sources now hold the hash, so the result shows which one is asked first.
    storage.AddBase64StorageItem(kHash, PngBase64());
    ArchiveSprite(archived);
    const auto result = Run();
    EXPECT_EQ(result.Type, SpriteDataType::Image);
    ASSERT_NE(result.Sprite, nullptr);
    EXPECT_NE(result.Sprite, archived);
    ASSERT_NE(result.Sprite->texture, nullptr);
    EXPECT_EQ(result.Sprite->texture->width, 3) << "decoded from the stored picture";
    EXPECT_EQ(result.Sprite->texture->height, 2);
}

TEST_F(WidgetIconTest, ArchiveSpriteIsFoundOnceItsArchiveHasLoaded)
{
    SetSource(kHash);
    ArchiveSprite(archived);
    const auto archive = PVA::GUI::AssetDataFileHelper::GetArchiveName(*widget);
    // The sprite is already registered; only this flag holds it back, so the lookup has to wait
    // for the archive and not give up.
    assets.SetArchiveLoaded(archive, false);
    auto task = WidgetUtils::GetWidgetIcon(widget, {}, defaultSprite);
    // Three frames, 60 ms on the manual clock, must pass without a result.
    EXPECT_FALSE(RunUntilDone(task, 3)) << "waits while the archive is being unpacked";
    assets.SetArchiveLoaded(archive, true);
    ASSERT_TRUE(RunUntilDone(task, 5));
    const auto result = task.Result();
    EXPECT_EQ(result.Sprite, archived);
    EXPECT_EQ(result.Type, SpriteDataType::Image);
}

TEST_F(WidgetIconTest, HashInNeitherPlaceIsStillTriedAsAnIconName)
{
    SetSource(kHash);
    // Neither the storage nor the archive has the hash, but the constructor wrote an icon file of
    // that name, so the last step finds it.
    const auto result = Run();
    EXPECT_EQ(result.Type, SpriteDataType::Svg);
    EXPECT_EQ(result.Icon, icons->GetIconSprite(kHash));
}

TEST_F(WidgetIconTest, CancellationGivesTheDefaultImage)
{
    SetSource(kHash);
    ArchiveSprite(archived);
    // Both the storage and the archive could answer, so getting the default sprite can only come
    // from the cancelled token.
    storage.AddBase64StorageItem(kHash, PngBase64());

    engine::CancellationSource before;
    before.Cancel();
    const auto early = Run(before.Token());
    EXPECT_EQ(early.Sprite, defaultSprite) << "cancelled before the lookup";
    EXPECT_EQ(early.Type, SpriteDataType::Image);
}

TEST_F(WidgetIconTest, CancellationDuringTheArchiveWaitGivesTheDefaultImage)
{
    SetSource(kHash);
    ArchiveSprite(archived);
    const auto archive = PVA::GUI::AssetDataFileHelper::GetArchiveName(*widget);
    assets.SetArchiveLoaded(archive, false);
    // Hides the fixture's source attribute inside this test; SetSource above still used the
    // attribute.
    engine::CancellationSource source;
    auto task = WidgetUtils::GetWidgetIcon(widget, source.Token(), defaultSprite);
    // Cancelled before the archive is marked as loaded and before any frame runs. The sprite is
    // therefore available when the task resumes, and the cancellation must still win.
    source.Cancel();
    assets.SetArchiveLoaded(archive, true);
    ASSERT_TRUE(RunUntilDone(task, 5));
    const auto result = task.Result();
    EXPECT_EQ(result.Sprite, defaultSprite);
    EXPECT_EQ(result.Type, SpriteDataType::Image);
}

TEST_F(WidgetIconTest, StoredTextThatIsNotAPictureGivesThePoolTexture)
{
    storage.AddBase64StorageItem("id", "not base64!");
    const auto result = storage.GetStorageItemFromCacheAsSprite("id");
    ASSERT_TRUE(result.has_value());
    ASSERT_NE(result->Texture, nullptr);
    // The 2 x 2 size tells this texture from the 3 x 2 test picture. Text that cannot be decoded
    // still gives an entry with a usable sprite, whereas an unknown id gives no value at all.
    EXPECT_EQ(result->Texture->width, 2);
    EXPECT_EQ(result->Texture->height, 2);
    EXPECT_EQ(result->Sprite->texture, result->Texture);
    EXPECT_EQ(result->Hash, "id");
    EXPECT_FALSE(storage.GetStorageItemFromCacheAsSprite("other").has_value());
}

class SortingOrderTest : public ModeFixture {};

TEST_F(SortingOrderTest, PlaceIsCountedWithinThePinGroupBySortingOrder)
{
    // In view mode the current widget is the layout's active one, which the loop below selects by
    // index.
    SetMode(AppModeType::View);
    Add("a", 3.0f);
    Add("pinned", 0.5f, "P");
    Add("b", 1.0f);
    Add("c", 2.0f);
    Render();
    struct Case {
        int activeIndex;
        std::string place;
    };
    // The unpinned orders 3, 1 and 2 sort to b, c, a, so "a" is third, "b" first and "c" second.
    // "pinned" is alone in its group and is first there. The active index counts the whole layout,
    // so index 1 is "pinned" even though its place is counted apart.
    for (const Case& c : {Case{0, "3"}, Case{1, "1"}, Case{2, "1"}, Case{3, "2"}}) {
        layout->SetActiveWidget(c.activeIndex);
        EXPECT_EQ(WidgetUtils::GetUiFriendlySortingOrder(), c.place) << "active index " << c.activeIndex;
    }
}

TEST_F(SortingOrderTest, TiesKeepTheLayoutOrder)
{
    SetMode(AppModeType::View);
    Add("first", 1.0f);
    Add("second", 1.0f);
    Render();
    layout->SetActiveWidget(1);
    // Both orders are 1, so the sort must be stable for the second widget to stay second.
    EXPECT_EQ(WidgetUtils::GetUiFriendlySortingOrder(), "2");
}

TEST_F(SortingOrderTest, WidgetOutsideTheRenderedLayoutIsNotFound)
{
    SetMode(AppModeType::Editor);
    Add("listed", 1.0f);
    Render();
    // In editor mode the current widget comes from the editor, and this one was never added to the
    // rendered layout.
    editor.editorWidget = WidgetTest::NewWidget("elsewhere", 1.0f);
    EXPECT_EQ(WidgetUtils::GetUiFriendlySortingOrder(), "not found");
    // Without a container there is no mode to read and so no current widget; the answer is the
    // same text, not an error.
    PVA::Core::StateManager::SetContainer(nullptr);
    EXPECT_EQ(WidgetUtils::GetUiFriendlySortingOrder(), "not found") << "no current widget";
}

// The result does not depend on the widget, and null is accepted as well.
TEST(WidgetChecksumTest, IsAlwaysEmpty)
{
    EXPECT_EQ(WidgetUtils::GetWidgetChecksum(nullptr), "");
    EXPECT_EQ(WidgetUtils::GetWidgetChecksum(WidgetTest::NewWidget("w")), "");
}

} // namespace
} // namespace ModeTest
