/*
 * Tests how widget and preset images travel between a store in memory, PNG files in an image
 * folder, zip archives in a data folder and the records exchanged with the desktop. Three fixtures
 * build on each other: the first has only the store and a scheduler driven by hand, the second
 * adds a real temporary folder, the third adds the service that receives and sends archives. Keys
 * everywhere are an archive name, uid and version joined by an underscore, and entries under a key
 * are told apart by image hash. Unpacking runs on a worker thread and hands its result back
 * through scheduler frames, so a test that loads an archive has to pump frames before it looks at
 * the store. Entry states carry the rest: Dirty before a save, Default after one, Deleted until
 * the next archive is written.
 */
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/presets/ControlPreset.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/models/NetworkEntityModel.h"
#include "presentation/images/AssetDataException.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/AssetFileData.h"
#include "presentation/images/AssetRemoteService.h"
#include "network/LayoutEncodeException.h"
#include "presentation/images/ImageArchive.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "support/PresentationStack.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using PVA::GUI::AssetDataFileHelper;
using PVA::GUI::AssetDataFileManager;
using PVA::GUI::AssetFileData;
using PVA::GUI::AssetFileDataState;

// Both constants are 32 characters long, the length that deletion by hash accepts. Tests that
// build files use them for entries whose file does not exist, since no generated picture is named
// by them.
const std::string kHash = "0123456789abcdef0123456789abcdef";
const std::string kOther = "fedcba9876543210fedcba9876543210";

// Only the uid and the version matter to the callers, because these two make the archive name; the
// archive hash stays empty. The version may be std::nullopt, which the naming test reads as
// version 0.
std::shared_ptr<NetworkCore::WidgetInfo> Record(const std::string& uid, NetworkCore::InfoText version)
{
    return std::make_shared<NetworkCore::WidgetInfo>(0, uid, "name", std::move(version), "", "", "", 0.0f, "",
                                                     std::vector<std::string>{}, std::nullopt);
}

// The path points outside any folder the tests create, so these entries suit tests that never
// touch the disk; Stored is the counterpart with a path in the image folder. A new entry starts as
// Dirty, which several tests rely on without setting it.
std::shared_ptr<AssetFileData> Entry(const std::string& hash, std::shared_ptr<engine::Sprite> sprite = nullptr)
{
    return std::make_shared<AssetFileData>("/img/" + hash + ".png", hash, hash,
                                           PVA::Core::Models::FileExtensionType::Texture, std::move(sprite));
}

// Everything here runs on a clock moved by hand, so lookups and unpacking results advance only
// when a test runs a frame. The store is reached through the manager, and the default widget has
// uid "w1" and no record, which gives it the key "w1_0".
class AssetDataFileManagerTest : public ::testing::Test {
protected:
    // The scheduler is published as the current one for the whole test and withdrawn before the
    // members are destroyed, so no pointer to a dead scheduler stays behind for the next test.
    AssetDataFileManagerTest() { engine::Scheduler::SetCurrent(&scheduler); }
    ~AssetDataFileManagerTest() override { engine::Scheduler::SetCurrent(nullptr); }

    // A preset control; without a record it is named by its preset uid.
    std::shared_ptr<WidgetTest::TypedControl> Preset(const std::string& presetUid)
    {
        // The control's own uid is "ctl", the last fallback for its archive name when both the
        // record and the preset uid give nothing.
        auto control = WidgetTest::NewTyped("ctl", WidgetTest::ControlType::Button);
        control->SetAsPreset(true);
        control->PresetUid = presetUid;
        return control;
    }
    // Runs a lookup to its end within at most five frames of 20 ms, that is 100 ms on the manual
    // clock. That is enough for answers that come from the store alone; work on a real thread
    // needs RunUntil, which waits in real time.
    template <class T>
    T Finish(engine::Task<T>& task)
    {
        for (int frame = 0; frame < 5 && !task.IsDone(); ++frame) {
            clock.Advance(std::chrono::milliseconds(20));
            scheduler.RunFrame();
        }
        // A non-fatal check, because a fatal one cannot be used in a function that returns a
        // value. Execution goes on to Result() even when the task is still pending.
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    // Runs frames until the condition holds: the unpacking works on a thread of its own. The
    // bound only keeps a broken build from hanging.
    bool RunUntil(const std::function<bool()>& done)
    {
        // Two clocks are in play: the bound is measured in real time, while the frames advance the
        // manual clock by 16 ms each. The manual clock alone could not limit the wait, since it
        // runs as fast as the loop does.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < bound) {
            clock.Advance(std::chrono::milliseconds(16));
            scheduler.RunFrame();
            // Gives the worker thread a chance to run; without it this loop would spin on the
            // processor the unpacking may need.
            std::this_thread::yield();
        }
        // The condition is asked once more instead of returning a flag, so a result that arrived
        // with the last frame before the bound still counts. The condition must therefore be free
        // of side effects.
        return done();
    }
    // Pumps frames until each named archive is reported as loaded. The names are waited for one
    // after another, but every frame serves all running jobs. A fatal failure here leaves only
    // this helper, not the test that called it.
    void Settle(const AssetDataFileManager& files, const std::vector<std::string>& names)
    {
        for (const auto& name : names) {
            ASSERT_TRUE(RunUntil([&] { return files.IsArchiveLoaded(name); })) << name;
        }
    }
    // Reads the state through GetAsset, which throws when the key has no such hash. A test that
    // asks for the state of an entry that has left the store ends with that exception instead of a
    // wrong value.
    AssetFileDataState StateOf(const std::string& key, const std::string& hash)
    {
        return assets.GetAssetDataProvider().GetAsset(key, hash)->State();
    }

    // The order of these members matters: the scheduler is built from the clock, so the clock must
    // be declared first. Destruction runs backwards, so the manager goes while the scheduler
    // object and its clock still exist.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    AssetDataFileManager assets;
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
};

// Walks the fallbacks of both naming functions. A widget uses its own uid with the record's
// version, or 0 without one. A preset takes the uid from the record, then from PresetUid, then
// from the control itself, and the version independently of which uid won.
TEST_F(AssetDataFileManagerTest, ArchiveNamesJoinUidAndVersion)
{
    EXPECT_EQ(AssetDataFileHelper::GetArchiveName(*widget), "w1_0") << "no desktop record";
    widget->SetLegacyData(Record("w1", std::nullopt));
    EXPECT_EQ(AssetDataFileHelper::GetArchiveName(*widget), "w1_0") << "a record without a version";
    widget->SetLegacyData(Record("w1", "18.10.251"));
    EXPECT_EQ(AssetDataFileHelper::GetArchiveName(*widget), "w1_18.10.251");

    auto preset = Preset("p1");
    EXPECT_EQ(AssetDataFileHelper::GetPresetArchiveName(*preset), "p1_0");
    preset->PresetLegacyWidgetData = Record("rec", "7");
    EXPECT_EQ(AssetDataFileHelper::GetPresetArchiveName(*preset), "rec_7") << "the record's uid wins";
    preset->PresetLegacyWidgetData = Record("", "7");
    EXPECT_EQ(AssetDataFileHelper::GetPresetArchiveName(*preset), "p1_7") << "a record without uid lends its version";
    preset->PresetLegacyWidgetData.reset();
    preset->PresetUid.clear();
    EXPECT_EQ(AssetDataFileHelper::GetPresetArchiveName(*preset), "ctl_0") << "falls back to its own uid";
    // With no uid left from any source the whole name is empty, not "_0". Otherwise all presets
    // without a uid would meet under one key and mix their images.
    preset->SetUid("");
    EXPECT_EQ(AssetDataFileHelper::GetPresetArchiveName(*preset), "") << "no shared \"_0\" key for presets without uid";
}

// Deletion by hash accepts exactly 32 characters. The entries with 3 and 33 characters really are
// in the store, so their unchanged state shows that the length decides and not a failed lookup.
TEST_F(AssetDataFileManagerTest, OnlyImageHashesAreDeleted)
{
    const auto key = AssetDataFileHelper::GetArchiveName(*widget);
    const std::string shortHash = "abc";
    const std::string longHash = kHash + "0";
    for (const auto& hash : {kHash, shortHash, longHash}) {
        assets.GetAssetDataProvider().AddAsset(key, Entry(hash));
    }
    // The empty string has no entry at all; it is in the list to show that such a call passes
    // quietly instead of throwing as GetAsset does on a miss.
    for (const auto& hash : {kHash, shortHash, longHash, std::string()}) {
        assets.TryDeleteAssetWithHash(*widget, hash);
    }
    EXPECT_EQ(StateOf(key, kHash), AssetFileDataState::Deleted);
    EXPECT_EQ(StateOf(key, shortHash), AssetFileDataState::Dirty) << "not 32 characters";
    EXPECT_EQ(StateOf(key, longHash), AssetFileDataState::Dirty) << "not 32 characters";
    EXPECT_TRUE(assets.IsFileLoaded(key, kHash)) << "the entry stays until the next archive";
}

// The same two hashes are put under the widget's key and under the preset's key, so each deletion
// could hit either archive. Both controls sit in the same widget; only the preset flag decides
// which key is used.
TEST_F(AssetDataFileManagerTest, ControlDeletionUsesThePresetArchiveForAPresetControl)
{
    auto plain = WidgetTest::NewTyped("plain", WidgetTest::ControlType::Button);
    plain->SetParentWidget(widget);
    auto preset = Preset("p1");
    preset->SetParentWidget(widget);
    const auto widgetKey = AssetDataFileHelper::GetArchiveName(*widget);
    const auto presetKey = AssetDataFileHelper::GetPresetArchiveName(*preset);
    for (const auto& key : {widgetKey, presetKey}) {
        assets.GetAssetDataProvider().AddAsset(key, Entry(kHash));
        assets.GetAssetDataProvider().AddAsset(key, Entry(kOther));
    }

    assets.TryDeleteAssetWithHash(*preset, kHash);
    EXPECT_EQ(StateOf(presetKey, kHash), AssetFileDataState::Deleted);
    EXPECT_EQ(StateOf(widgetKey, kHash), AssetFileDataState::Dirty) << "the widget's archive is not the preset's";

    assets.TryDeleteAssetWithHash(*plain, kOther);
    EXPECT_EQ(StateOf(widgetKey, kOther), AssetFileDataState::Deleted);
    EXPECT_EQ(StateOf(presetKey, kOther), AssetFileDataState::Dirty);

    // A control without a parent widget that is not a preset leads to no key. The call must do
    // nothing, and kHash under the widget's key serves as the witness.
    auto orphan = WidgetTest::NewTyped("orphan", WidgetTest::ControlType::Button);
    assets.TryDeleteAssetWithHash(*orphan, kHash); // no widget, no key: nothing to mark
    EXPECT_EQ(StateOf(widgetKey, kHash), AssetFileDataState::Dirty);
}

// Covers the three immediate outcomes of a lookup by widget: a stored sprite, a hash the store
// does not know, and no widget at all. The last two end with a null sprite and no exception,
// although the store itself throws on a miss.
TEST_F(AssetDataFileManagerTest, FindSpriteAnswersFromTheStoreAndNoneForAMiss)
{
    auto sprite = std::make_shared<engine::Sprite>();
    assets.GetAssetDataProvider().AddAsset(AssetDataFileHelper::GetArchiveName(*widget), Entry(kHash, sprite));
    std::shared_ptr<PVA::Core::Models::IWidget> asWidget = widget;

    auto found = assets.FindSprite(asWidget, kHash);
    // Checked before any frame has run: only an archive announced as loading makes a lookup wait,
    // and this key was never announced.
    EXPECT_TRUE(found.IsDone()) << "an archive never announced answers at once";
    EXPECT_EQ(found.Result(), sprite);
    auto missing = assets.FindSprite(asWidget, kOther);
    EXPECT_EQ(Finish(missing), nullptr);
    auto noWidget = assets.FindSprite(std::shared_ptr<PVA::Core::Models::IWidget>(), kHash);
    EXPECT_EQ(Finish(noWidget), nullptr);
}

TEST_F(AssetDataFileManagerTest, LookupWaitsForAnArchiveBeingUnpacked)
{
    const auto key = AssetDataFileHelper::GetArchiveName(*widget);
    // Marking the archive as not loaded announces an unpacking in progress. From here on a lookup
    // under this key has to wait, even though the store has nothing to say about the hash yet.
    assets.SetArchiveLoaded(key, false);
    std::shared_ptr<PVA::Core::Models::IWidget> asWidget = widget;
    auto task = assets.FindSprite(asWidget, kHash);
    // Three frames of 20 ms pass with the archive still announced. A lookup that treated the empty
    // store as a miss would have ended with null by now.
    for (int frame = 0; frame < 3; ++frame) {
        clock.Advance(std::chrono::milliseconds(20));
        scheduler.RunFrame();
    }
    EXPECT_FALSE(task.IsDone());
    auto sprite = std::make_shared<engine::Sprite>();
    // The entry goes in before the archive is marked as loaded. That is the order the lookup
    // depends on: the mark releases it, and it then reads the store.
    assets.GetAssetDataProvider().AddAsset(key, Entry(kHash, sprite)); // what the unpacking stored
    assets.SetArchiveLoaded(key, true);
    EXPECT_EQ(Finish(task), sprite);
}

// The lookup by control asks the preset's archive first and the widget's second. kHash is in both
// with different sprites, so the result tells which one was used; kOther is only in the widget's
// archive and proves the fallback. With a null widget the search ends after the preset's archive.
TEST_F(AssetDataFileManagerTest, ControlsOwnPresetImageWinsOverTheWidgets)
{
    auto preset = Preset("p1");
    auto presetSprite = std::make_shared<engine::Sprite>();
    auto widgetSprite = std::make_shared<engine::Sprite>();
    assets.GetAssetDataProvider().AddAsset(AssetDataFileHelper::GetPresetArchiveName(*preset), Entry(kHash, presetSprite));
    assets.GetAssetDataProvider().AddAsset(AssetDataFileHelper::GetArchiveName(*widget), Entry(kHash, widgetSprite));
    assets.GetAssetDataProvider().AddAsset(AssetDataFileHelper::GetArchiveName(*widget), Entry(kOther, widgetSprite));

    auto own = assets.FindSprite(preset, widget, kHash);
    EXPECT_EQ(Finish(own), presetSprite);
    auto fromWidget = assets.FindSprite(preset, widget, kOther);
    EXPECT_EQ(Finish(fromWidget), widgetSprite);
    auto noWidget = assets.FindSprite(preset, nullptr, kOther);
    EXPECT_EQ(Finish(noWidget), nullptr);
}

// Tests the store without a manager: adding, sharing, removing and the error on a miss.
TEST(AssetDataStoreTest, KeepsOneEntryPerHashAndReportsMisses)
{
    PVA::GUI::AssetDataStore store;
    auto first = Entry(kHash);
    // Moves the entry from Dirty to Default, so that it can be told from the freshly built, Dirty
    // duplicate that is refused next.
    first->ResetState();
    EXPECT_TRUE(store.AddAsset("k", first));
    EXPECT_FALSE(store.AddAsset("k", Entry(kHash))) << "same hash";
    EXPECT_EQ(store.GetAsset("k", kHash), first);
    EXPECT_EQ(first->State(), AssetFileDataState::Default) << "the listed entry is unchanged";

    // The returned list is copied here, but it holds shared pointers. A state set through the copy
    // is seen by every holder of the entry.
    auto copy = store.GetAssets("k");
    copy.front()->SetState(AssetFileDataState::Deleted);
    EXPECT_EQ(first->State(), AssetFileDataState::Deleted) << "the list copy shares the entries";

    EXPECT_TRUE(store.RemoveAsset("k", kHash));
    // HasAssets answers whether the key exists, not whether it has entries: removing the last
    // entry keeps the key, and only RemoveAll takes it away.
    EXPECT_TRUE(store.HasAssets("k")) << "the key stays with an empty list";
    EXPECT_TRUE(store.RemoveAll("k"));
    EXPECT_FALSE(store.HasAssets("k"));
    // Caught by hand instead of with a throw assertion, because the exact text of the message is
    // checked as well, including the quoted key and hash.
    try {
        store.GetAsset("k", kHash);
        FAIL() << "a miss must throw";
    } catch (const PVA::GUI::AssetDataException& error) {
        EXPECT_STREQ(error.what(), ("Cannot find asset for key - \"k\" with hash - \"" + kHash + "\"").c_str());
    }
}

// A copied entry counts as not yet saved, whatever the state of its source, yet it points to the
// same sprite. The two compare equal while one is Dirty and the other Default, so the state takes
// no part in equality.
TEST(AssetFileDataTest, CopyIsDirtyAndSharesTheSprite)
{
    auto sprite = std::make_shared<engine::Sprite>();
    auto original = Entry(kHash, sprite);
    original->ResetState();
    const AssetFileData copy(*original);
    EXPECT_EQ(copy.State(), AssetFileDataState::Dirty);
    EXPECT_EQ(copy.RawData(), sprite);
    EXPECT_TRUE(copy == *original);
    EXPECT_EQ(original->ToString(), "Path - /img/" + kHash + ".png; FileName: " + kHash + "; Hash: " + kHash +
                                        "; Extension: Texture; State: Default");
}

// The archives on disk: what arrives is unpacked into the store, what is saved is packed.
class AssetArchiveFlowTest : public AssetDataFileManagerTest {
protected:
    // The folder exists on disk before the manager is pointed at it. The logger is handed over
    // too, so tests can count the errors that unpacking reports.
    AssetArchiveFlowTest()
    {
        std::filesystem::create_directories(folder);
        assets.SetDataFolder(folder);
        assets.SetLogger(&logger);
    }
    ~AssetArchiveFlowTest() override
    {
        // The files go once no unpacking works in the folder any more.
        EXPECT_TRUE(RunUntil([this] { return !assets.IsUnpacking(); }));
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor, where an escaping exception would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A real PNG file named by its hash, in the image folder.
    std::string Image(std::uint8_t shade)
    {
        // The picture is 4 by 4 pixels with four bytes each, so 64 bytes that all hold the shade,
        // alpha included. Tests pass different shades to get different bytes and so different
        // hashes.
        engine::Texture texture;
        texture.width = 4;
        texture.height = 4;
        texture.rgba.assign(4 * 4 * 4, shade);
        const auto png = engine::TextureCodec::EncodeToPng(texture).bytes;
        // The hash is taken from the encoded PNG and not from the pixels, so the file's name
        // describes the file's own content. Tests that compare bytes or cut files short build on
        // this match.
        const std::string hash = AssetDataFileHelper::GetHash(png);
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before its hash is returned and another reader can open it at once.
        std::ofstream(assets.GetFilePathDirectory() / (hash + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return hash;
    }
    // The archive of `key`, copied into a folder of `other`'s own and unpacked there, as a fresh
    // run reads it.
    void UnpackACopyIn(AssetDataFileManager& other, const std::string& key)
    {
        // The second folder holds no pictures of its own, so everything the other manager reports
        // afterwards must have come out of the archive and not from files the first manager left.
        // The directory has to exist before the copy.
        other.SetDataFolder(folder / "other");
        std::filesystem::create_directories(folder / "other");
        std::filesystem::copy_file(assets.GetArchiveFullPath(key), other.GetArchiveFullPath(key));
        other.LoadAssetsFromArchiveAsync(key);
        Settle(other, {key});
    }
    std::shared_ptr<AssetFileData> Stored(const std::string& hash)
    {
        // Builds an entry for a picture in the image folder without checking that it is there.
        // Tests use this on purpose with a hash that has no file, to make a save fail. The sprite
        // is null, which does not hinder packing.
        const auto path = (assets.GetFilePathDirectory() / (hash + ".png")).string();
        return std::make_shared<AssetFileData>(path, hash + ".png", hash, PVA::Core::Models::FileExtensionType::Texture, nullptr);
    }

    // Each fixture instance works in a temporary path of its own, which is removed again when the
    // test ends.
    std::filesystem::path folder = pva_test::UniqueTempPath("asset-archives");
    PresentationSupport::QuietLogger logger;
};

// A round trip through the disk: one manager packs two pictures, another with an empty store
// unpacks them under the same key and has decoded sprites and existing files for both.
TEST_F(AssetArchiveFlowTest, ASavedArchiveUnpacksIntoTheStoreWithItsSprites)
{
    const std::string first = Image(30);
    const std::string second = Image(220);
    std::string error;
    ASSERT_TRUE(assets.ArchiveFiles("w1_2", {Stored(first), Stored(second)}, error)) << error;

    AssetDataFileManager other;
    other.SetDataFolder(folder);
    other.LoadAssetsFromArchiveAsync("w1_2");
    // No frame has run since the call, so the result cannot have been taken over yet, however fast
    // the worker is.
    EXPECT_FALSE(other.IsArchiveLoaded("w1_2")) << "unpacked off the call";
    EXPECT_FALSE(other.IsFileLoaded("w1_2", first));
    Settle(other, {"w1_2"});
    for (const auto& hash : {first, second}) {
        ASSERT_TRUE(other.IsFileLoaded("w1_2", hash));
        const auto& entry = other.GetAssetDataProvider().GetAsset("w1_2", hash);
        ASSERT_TRUE(entry->RawData());
        EXPECT_EQ(entry->RawData()->texture->width, 4);
        EXPECT_TRUE(std::filesystem::exists(entry->Path()));
    }
    // The shared temporary directory itself stays; only the folder made for this job is removed.
    EXPECT_TRUE(std::filesystem::is_empty(other.GetTmpAssetDirectoryPath())) << "the job's unpacking folder is gone";
}

// A widget that shows one image, drops another (marked by an edit) and names a third whose file
// is gone: the save fails and changes nothing, until the missing one leaves.
TEST_F(AssetArchiveFlowTest, DeletedEntriesLeaveAfterTheWriteAndAMissingFileIsAnErrorThatKeepsEverything)
{
    const std::string kept = Image(1);
    const std::string dropped = Image(2);
    WidgetTest::AddAttribute(widget, PVA::Core::Models::PropertyType::Icon, PVA::Core::Models::AttributeType::ImageSource, kept);
    const auto panel = WidgetTest::AddMainPanel(widget, "main");
    // Control "a" shows the picture that will be marked as deleted, control "b" shows kOther, for
    // which no file was ever written. The widget's icon shows the picture that must survive.
    for (const auto& [uid, hash] : {std::pair{"a", dropped}, std::pair{"b", kOther}}) {
        auto control = WidgetTest::NewTyped(uid, WidgetTest::ControlType::Button);
        control->SetParent(panel);
        control->SetParentWidget(widget);
        panel->AddChild(control);
        WidgetTest::AddAttribute(control, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::ImageSource, hash);
    }
    const auto key = AssetDataFileHelper::GetArchiveName(*widget);
    auto& store = assets.GetAssetDataProvider();
    store.AddAsset(key, Stored(kept));
    store.AddAsset(key, Stored(dropped));
    store.AddAsset(key, Stored(kOther));
    assets.TryDeleteAssetWithHash(*widget, dropped);
    std::string error;
    // The write is all or nothing. One missing file makes it fail, and then the Deleted entry is
    // still in the store and no archive appears under the key, so the same save can be tried again
    // later.
    EXPECT_FALSE(assets.GenerateWidgetAssetDataArchive(*widget, error)) << "an image whose file is gone";
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(assets.IsFileLoaded(key, dropped)) << "nothing changes on a failed write";
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath(key)));

    // Only the store entry is removed; control "b" goes on naming the hash. The save now succeeds,
    // so a shown hash without an entry is no obstacle, while an entry without its file is.
    store.RemoveAsset(key, kOther);
    ASSERT_TRUE(assets.GenerateWidgetAssetDataArchive(*widget, error)) << error;
    EXPECT_FALSE(assets.IsFileLoaded(key, dropped)) << "still shown by a control, but dropped by the edit";
    EXPECT_FALSE(std::filesystem::exists(assets.GetFilePathDirectory() / (dropped + ".png")));
    // A successful save turns the packed entry from Dirty to Default; the Deleted one has left the
    // store together with its picture file.
    EXPECT_EQ(StateOf(key, kept), AssetFileDataState::Default);
}

// Asks whether an arriving version has to be loaded, a question with side effects: for a newer
// version the entries of the older one move to the new key and the old archive file is deleted.
// Matching compares the whole uid, so "w" with version 0 must not find "w1_0", though one is a
// prefix of the other.
TEST_F(AssetArchiveFlowTest, AReceivedVersionIsMatchedByTheWholeUidAndAnOlderOneMovesAlong)
{
    auto& store = assets.GetAssetDataProvider();
    store.AddAsset("w1_0", Entry(kHash));
    EXPECT_TRUE(assets.NeedToLoadNewAssetFile("w", std::string("0"))) << "\"w1_0\" is not the archive of \"w\"";
    EXPECT_TRUE(assets.IsFileLoaded("w1_0", kHash));
    // Same uid and same version: the images are already there, so the answer is no and nothing
    // moves.
    EXPECT_FALSE(assets.NeedToLoadNewAssetFile("w1", std::string("0")));
    std::ofstream(assets.GetArchiveFullPath("w1_0")) << "old";
    EXPECT_TRUE(assets.NeedToLoadNewAssetFile("w1", std::string("3")));
    EXPECT_TRUE(assets.IsFileLoaded("w1_3", kHash)) << "the decoded images move to the new version";
    EXPECT_FALSE(store.HasAssets("w1_0"));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("w1_0")));
}

// Flushing clears the image folder and the zip files of the data folder but leaves other files
// there alone. Checking for emptiness also shows that the image folder itself survives, since
// is_empty raises an error on a path that does not exist.
TEST_F(AssetArchiveFlowTest, FlushingDeletesImagesAndArchivesOnly)
{
    Image(9);
    std::ofstream(assets.GetArchiveFullPath("a_0")) << "zip";
    std::ofstream(folder / "settings.json") << "{}";
    assets.FlushFiles();
    EXPECT_TRUE(std::filesystem::is_empty(assets.GetFilePathDirectory()));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("a_0")));
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
}

// Files an earlier run left go as the app enters, the app's own as it exits; no other change of
// the app's state touches them.
TEST_F(AssetArchiveFlowTest, ImagesTemporaryFilesAndArchivesGoAsTheAppEntersAndAsItExits)
{
    using PVA::Core::States::ApplicationStateType;
    // Each row pairs an application state with whether it clears the files. The files are laid
    // down again in every round, so a row that keeps them does not weaken the next one.
    const std::vector<std::pair<ApplicationStateType, bool>> rows = {
        {ApplicationStateType::Launching, false}, {ApplicationStateType::EnterApp, true}, {ApplicationStateType::Background, false},
        {ApplicationStateType::Default, false},   {ApplicationStateType::ExitApp, true},
    };
    for (const auto& [state, flushed] : rows) {
        Image(12);
        std::ofstream(assets.GetArchiveFullPath("a_0")) << "zip";
        std::ofstream(assets.GetTmpAssetDirectoryPath() / "left.png") << "png";
        // The manager is not called directly; it reacts to the application event itself. The
        // checks follow without a frame in between, so the clearing has to be finished when Invoke
        // returns.
        PVA::Core::Signals::AppStateChangedEvent::Invoke(
            PVA::Core::Signals::AppStateChangedEventSignalData(state, ApplicationStateType::Default));
        EXPECT_EQ(std::filesystem::is_empty(assets.GetFilePathDirectory()), flushed) << static_cast<int>(state);
        EXPECT_EQ(std::filesystem::exists(assets.GetArchiveFullPath("a_0")), !flushed) << static_cast<int>(state);
        EXPECT_EQ(std::filesystem::exists(assets.GetTmpAssetDirectoryPath() / "left.png"), !flushed) << static_cast<int>(state);
    }
}

// Controls made from a preset take the preset's images into their widget's key, as copies that
// share the files; an entry that is not a plain image file of the image folder is refused.
TEST_F(AssetArchiveFlowTest, APresetsLiveImagesAreCopiedIntoTheWidgetAndUnsafeEntriesAreRefused)
{
    // Each picture takes a different way through the copy: one is shared as it is, one exists in
    // the widget but marked as deleted, one is marked as deleted in the preset, and one loses its
    // file.
    const std::string shared = Image(60);
    const std::string revived = Image(61);
    const std::string dead = Image(62);
    const std::string gone = Image(63);
    auto& store = assets.GetAssetDataProvider();
    const auto sprite = std::make_shared<engine::Sprite>();
    auto entry = Stored(shared);
    // The entry is built again because Stored gives no sprite. With one in place the test can see
    // that the copy refers to the same decoded image.
    entry = std::make_shared<AssetFileData>(entry->Path(), entry->FileName(), shared, PVA::Core::Models::FileExtensionType::Texture, sprite);
    store.AddAsset("p1_2", entry);
    store.AddAsset("p1_2", Stored(revived));
    store.AddAsset("p1_2", Stored(dead));
    store.GetAsset("p1_2", dead)->SetState(AssetFileDataState::Deleted);
    store.AddAsset("p1_2", Stored(gone));
    std::filesystem::remove(store.GetAsset("p1_2", gone)->Path());
    // The same bytes outside the image folder, and a name that is not the entry's hash.
    const auto outside = folder / "elsewhere" / (kHash + ".png");
    std::filesystem::create_directories(outside.parent_path());
    std::filesystem::copy_file(store.GetAsset("p1_2", shared)->Path(), outside);
    store.AddAsset("p1_2", std::make_shared<AssetFileData>(outside.string(), kHash + ".png", kHash, PVA::Core::Models::FileExtensionType::Texture, nullptr));
    // Here the file exists inside the image folder, but its name is another picture's hash. The
    // entry's hash has to match its file, so this one is refused as well.
    store.AddAsset("p1_2", std::make_shared<AssetFileData>(store.GetAsset("p1_2", shared)->Path(), kOther, kOther,
                                                           PVA::Core::Models::FileExtensionType::Texture, nullptr));
    const auto widgetKey = AssetDataFileHelper::GetArchiveName(*widget);
    store.AddAsset(widgetKey, Stored(revived));
    // The widget had dropped this picture earlier. Taking it over from the preset again must bring
    // the existing entry back to life, not be skipped because the hash is already listed.
    store.GetAsset(widgetKey, revived)->SetState(AssetFileDataState::Deleted);

    // The record's uid and version lead to the key "p1_2", under which the preset's entries were
    // stored above.
    const auto preset = PVA::Core::Models::ControlPreset::Create(PVA::Network::NetworkEntityModel{}, Record("p1", "2"), nullptr);
    auto control = WidgetTest::NewTyped("made", WidgetTest::ControlType::Button);
    std::string error;
    EXPECT_FALSE(assets.CopyAssetsFromPresetToWidget(*control, *preset, error)) << "a control in no widget";
    EXPECT_FALSE(error.empty());
    control->SetParentWidget(widget);

    error.clear();
    // The return value is false as soon as one entry is refused, but the valid entries are copied
    // all the same. Callers must not read false as "nothing happened". The three refused hashes
    // are all named in one error text.
    EXPECT_FALSE(assets.CopyAssetsFromPresetToWidget(*control, *preset, error)) << "three entries are refused";
    for (const auto& refused : {gone, kHash, kOther}) {
        EXPECT_NE(error.find(refused), std::string::npos) << refused << " in: " << error;
        EXPECT_FALSE(store.HasAsset(widgetKey, refused)) << refused;
    }
    ASSERT_TRUE(store.HasAsset(widgetKey, shared));
    const auto& copy = store.GetAsset(widgetKey, shared);
    EXPECT_NE(copy, entry) << "a copy of its own";
    EXPECT_EQ(copy->Path(), entry->Path());
    EXPECT_EQ(copy->RawData(), sprite);
    EXPECT_EQ(copy->State(), AssetFileDataState::Dirty);
    EXPECT_EQ(StateOf(widgetKey, revived), AssetFileDataState::Dirty) << "shown again, so saved again";
    // An entry marked as deleted in the preset is passed over silently: it is neither copied nor
    // counted among the refused ones.
    EXPECT_FALSE(store.HasAsset(widgetKey, dead));

    const auto none = PVA::Core::Models::ControlPreset::Create(PVA::Network::NetworkEntityModel{}, nullptr, nullptr);
    error.clear();
    EXPECT_TRUE(assets.CopyAssetsFromPresetToWidget(*none, *widget, error)) << "a preset without a record has no images";
    EXPECT_TRUE(error.empty());
}

// A save packs only the images the widget still shows (an icon, any image source of a control).
TEST_F(AssetArchiveFlowTest, AWidgetsArchiveLeavesOutTheImagesItNoLongerShows)
{
    // The third picture is stored but shown nowhere and never marked as deleted. It still has to
    // go, because packing goes by what the widget's attributes name and not by the states alone.
    const std::string icon = Image(70);
    const std::string inner = Image(71);
    const std::string unused = Image(72);
    const auto panel = WidgetTest::AddMainPanel(widget, "main");
    auto child = WidgetTest::NewTyped("child", WidgetTest::ControlType::Button);
    child->SetParent(panel);
    child->SetParentWidget(widget);
    panel->AddChild(child);
    // The control shows its picture through State1 and not through its background, to prove that
    // packing looks at image sources of any property.
    WidgetTest::AddAttribute(child, PVA::Core::Models::PropertyType::State1, PVA::Core::Models::AttributeType::ImageSource, inner);
    WidgetTest::AddAttribute(widget, PVA::Core::Models::PropertyType::Icon, PVA::Core::Models::AttributeType::ImageSource, icon);
    const auto key = AssetDataFileHelper::GetArchiveName(*widget);
    for (const auto& hash : {icon, inner, unused}) {
        assets.GetAssetDataProvider().AddAsset(key, Stored(hash));
    }
    std::string error;
    ASSERT_TRUE(assets.GenerateWidgetAssetDataArchive(*widget, error)) << error;
    EXPECT_FALSE(assets.IsFileLoaded(key, unused));
    AssetDataFileManager other;
    // Reading the archive back with a fresh manager checks the file's content itself; the first
    // manager's store only tells what it believes it packed.
    UnpackACopyIn(other, key);
    EXPECT_TRUE(other.IsFileLoaded(key, icon));
    EXPECT_TRUE(other.IsFileLoaded(key, inner));
    EXPECT_FALSE(other.IsFileLoaded(key, unused));
}

// Each save writes the widget's archive with the icon it shows, picked on the device or taken
// from the clipboard; the files of the images it dropped go, so three saves with three different
// icons leave only the last icon's file, and the archive holds only that icon.
TEST_F(AssetArchiveFlowTest, SavesWithNewImagesLeaveOnlyTheShownImagesFiles)
{
    const auto key = AssetDataFileHelper::GetArchiveName(*widget);
    const auto icon = WidgetTest::AddAttribute(widget, PVA::Core::Models::PropertyType::Icon, PVA::Core::Models::AttributeType::ImageSource,
                                               std::string());
    // This picture belongs to another key and is not shown by the widget. It guards against a
    // cleanup that deletes every file the saved widget does not show.
    const std::string elsewhere = Image(90);
    assets.GetAssetDataProvider().AddAsset("other_0", Stored(elsewhere));
    struct Save {
        std::uint8_t shade;
        bool fromClipboard;
    };
    std::string last;
    // Three saves with the shades 10, 20 and 30, the middle one from the clipboard. Each replaces
    // the icon before it, so the change from file to clipboard and back is covered as well.
    for (const auto& [shade, fromClipboard] : {Save{10, false}, Save{20, true}, Save{30, false}}) {
        if (fromClipboard) {
            // A clipboard picture goes by the hash the caller gives it; this one is made up and
            // has no relation to the pixels.
            last = std::string(32, 'c');
            engine::Texture picture;
            picture.width = 4;
            picture.height = 4;
            picture.rgba.assign(4 * 4 * 4, shade);
            assets.CacheClipboardImageData(widget.get(), last, picture);
        } else {
            last = Image(shade);
            assets.GetAssetDataProvider().AddAsset(key, Stored(last));
        }
        icon->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(last)), false);
        std::string error;
        ASSERT_TRUE(assets.GenerateWidgetAssetDataArchive(*widget, error)) << error;
    }
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(assets.GetFilePathDirectory())) {
        files.push_back(file.path().stem().string());
    }
    // Directory iteration has no defined order, so both lists are sorted before they are compared.
    // Using only the stem lets the comparison ignore the file extension. Expected are two names,
    // the icon of shade 30 and the foreign picture of shade 90.
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected{last, elsewhere};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected) << "the dropped icons' files are gone; another widget's image stays";
    EXPECT_EQ(assets.GetAssetDataProvider().GetAssets(key).size(), 1u);
    EXPECT_TRUE(assets.IsFileLoaded(key, last));

    AssetDataFileManager other;
    UnpackACopyIn(other, key);
    EXPECT_EQ(other.GetAssetDataProvider().GetAssets(key).size(), 1u) << "the archive holds the last icon only";
    EXPECT_TRUE(other.IsFileLoaded(key, last));
}

} // namespace

// Archives on the wire: what the desktop sends is written and unpacked once per widget version,
// and a saved widget's archive goes out with the hash of its bytes.
class AssetRemoteServiceTest : public AssetArchiveFlowTest {
protected:
    using AssetInfo = PVA::GUI::AssetRemoteService::AssetInfo;

    // A record of a zip holding the given images of the image folder.
    AssetInfo ArchiveOf(const std::vector<std::string>& hashes)
    {
        std::vector<std::filesystem::path> files;
        for (const auto& hash : hashes) {
            files.push_back(assets.GetFilePathDirectory() / (hash + ".png"));
        }
        return ArchiveOfFiles(files);
    }
    // Writes a real zip, reads its bytes into a record and sets the hash computed from those
    // bytes, as a matching archive from the desktop would have it.
    AssetInfo ArchiveOfFiles(const std::vector<std::filesystem::path>& files)
    {
        const auto zip = folder / "outgoing.zip";
        std::string error;
        EXPECT_TRUE(PVA::GUI::ImageArchive::Write(zip, files, error)) << error;
        const auto bytes = AssetDataFileHelper::ReadAllBytes(zip).value();
        // The zip was written into the data folder itself, so it must be gone before the service
        // runs. Tests that list the archives in that folder would otherwise count it.
        std::filesystem::remove(zip);
        AssetInfo asset;
        asset.set_content(std::string(bytes.begin(), bytes.end()));
        asset.set_hash(AssetDataFileHelper::GetHash(bytes));
        return asset;
    }
    // Hashes the archive as it lies on the disk, so tests can tell which record's bytes were
    // written under a name. A file that cannot be read gives no value, and value() then throws.
    std::string FileHash(const std::string& archiveName)
    {
        return AssetDataFileHelper::GetHash(AssetDataFileHelper::ReadAllBytes(assets.GetArchiveFullPath(archiveName)).value());
    }

    // Holds on to the manager and the logger of the base fixtures. As a member of the derived
    // class it is destroyed before them.
    PVA::GUI::AssetRemoteService remote{assets, &logger};
};

// An archive of many entries not named by an image hash: its good image is stored and the
// refusals are said in one line for the archive, not one error (sent to the desktop) each.
TEST_F(AssetRemoteServiceTest, AnArchiveOfManyRefusedEntriesIsSaidOnce)
{
    const std::string good = Image(70);
    std::vector<std::filesystem::path> files{assets.GetFilePathDirectory() / (good + ".png")};
    // The stray files are byte for byte copies of the good picture, so only their names can be the
    // reason for refusing them.
    for (int i = 0; i < 50; ++i) {
        files.push_back(folder / ("stray-" + std::to_string(i) + ".png"));
        std::filesystem::copy_file(files.front(), files.back());
    }
    remote.TryLoadAsset(*Record("w1", "3"), ArchiveOfFiles(files));
    Settle(assets, {"w1_3"});
    EXPECT_TRUE(assets.IsFileLoaded("w1_3", good));
    // Fifty entries are refused and the one log line names a single one of them, which leaves the
    // 49 it mentions as a number.
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_NE(logger.errors[0].find("stray-"), std::string::npos) << logger.errors[0];
    EXPECT_NE(logger.errors[0].find("(and 49 more entries refused)"), std::string::npos) << logger.errors[0];
}

// Receiving the same widget version twice does the work once, while a higher version is written
// and unpacked under its new key.
TEST_F(AssetRemoteServiceTest, AReceivedArchiveIsWrittenAndUnpackedOncePerWidgetVersion)
{
    const std::string first = Image(40);
    const auto asset = ArchiveOf({first});
    remote.TryLoadAsset(*Record("w1", "3"), asset);
    Settle(assets, {"w1_3"});
    EXPECT_TRUE(assets.IsFileLoaded("w1_3", first));
    EXPECT_TRUE(assets.IsArchiveLoaded("w1_3"));
    EXPECT_EQ(FileHash("w1_3"), asset.hash());

    // The archive is deleted behind the service's back. If the second call wrote it again the file
    // would reappear; its absence shows that the version is recognised from what is already
    // loaded.
    std::filesystem::remove(assets.GetArchiveFullPath("w1_3"));
    remote.TryLoadAsset(*Record("w1", "3"), asset);
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("w1_3"))) << "the same version again is not written";

    const std::string second = Image(90);
    const auto newer = ArchiveOf({first, second});
    remote.TryLoadAsset(*Record("w1", "4"), newer);
    Settle(assets, {"w1_4"});
    EXPECT_EQ(FileHash("w1_4"), newer.hash());
    EXPECT_TRUE(assets.IsFileLoaded("w1_4", first)) << "the older version's images move along";
    EXPECT_TRUE(assets.IsFileLoaded("w1_4", second));
}

// Three widgets name the same archive hash. The file is written once, under the first widget's
// key, but every key gets loaded entries.
TEST_F(AssetRemoteServiceTest, OneArchiveShownByManyWidgetsIsWrittenOnceAndItsImagesShared)
{
    const std::string image = Image(15);
    const auto shared = ArchiveOf({image});
    NetworkCore::LayoutInfo layout(0, "", "", "l", "", "", Pavox::Network::Proto::TcpMessage::LayoutApplication, {shared},
                                   std::string(), std::string());
    for (const std::string uid : {"s1", "s2", "s3"}) {
        layout.AddWidget(NetworkCore::WidgetInfo(0, uid, "name", "1", "", "", shared.hash(), 0.0f, "", std::vector<std::string>{}, std::nullopt));
    }
    remote.LoadLayoutAssets(layout);
    Settle(assets, {"s1_1", "s2_1", "s3_1"});
    EXPECT_TRUE(std::filesystem::exists(assets.GetArchiveFullPath("s1_1")));
    for (const std::string key : {"s1_1", "s2_1", "s3_1"}) {
        EXPECT_TRUE(assets.IsFileLoaded(key, image)) << key;
        EXPECT_TRUE(assets.IsArchiveLoaded(key)) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("s2_1")));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("s3_1")));
    // An edit of one widget's images leaves the others' alone.
    assets.GetAssetDataProvider().GetAssets("s2_1").front()->SetState(PVA::GUI::AssetFileDataState::Deleted);
    // Each key has entry objects of its own, so marking the one under "s2_1" does not reach
    // "s3_1". Unpacked entries start as Default, since their content is what the archive already
    // holds.
    EXPECT_EQ(assets.GetAssetDataProvider().GetAssets("s3_1").front()->State(), PVA::GUI::AssetFileDataState::Default);
}

// Loading a layout also sweeps the archives of the one before it. Only the zip file goes; the
// entries already unpacked remain usable in memory.
TEST_F(AssetRemoteServiceTest, ArchivesTheNextLayoutDoesNotNameLeaveTheDisk)
{
    const auto layoutOf = [](const std::string& widgetUid, const AssetInfo& asset) {
        NetworkCore::LayoutInfo layout(0, "", "", "l", "", "", Pavox::Network::Proto::TcpMessage::LayoutApplication, {asset},
                                       std::string(), std::string());
        layout.AddWidget(NetworkCore::WidgetInfo(0, widgetUid, "name", "1", "", "", asset.hash(), 0.0f, "", std::vector<std::string>{}, std::nullopt));
        return layout;
    };
    const std::string first = Image(16);
    remote.LoadLayoutAssets(layoutOf("a1", ArchiveOf({first})));
    Settle(assets, {"a1_1"});
    ASSERT_TRUE(std::filesystem::exists(assets.GetArchiveFullPath("a1_1")));
    // The two disk checks below follow without waiting, so the old archive is removed and the new
    // one written within this call; only the unpacking is still running. The fixture's destructor
    // waits for that.
    remote.LoadLayoutAssets(layoutOf("b1", ArchiveOf({Image(17)})));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("a1_1")));
    EXPECT_TRUE(std::filesystem::exists(assets.GetArchiveFullPath("b1_1")));
    EXPECT_TRUE(assets.IsFileLoaded("a1_1", first)) << "its images stay loaded";
}

// An archive sent again with a later layout for widgets new to the store is not written again:
// they share the images of the one on the disk, which stays while a layout shares it and goes
// with the first layout that does not.
TEST_F(AssetRemoteServiceTest, AnArchiveSentAgainWithALaterLayoutIsSharedNotWrittenAgain)
{
    const auto layoutOf = [](const std::vector<std::string>& widgetUids, const AssetInfo& asset) {
        NetworkCore::LayoutInfo layout(0, "", "", "l", "", "", Pavox::Network::Proto::TcpMessage::LayoutApplication, {asset},
                                       std::string(), std::string());
        for (const auto& uid : widgetUids) {
            layout.AddWidget(NetworkCore::WidgetInfo(0, uid, "name", "1", "", "", asset.hash(), 0.0f, "", std::vector<std::string>{}, std::nullopt));
        }
        return layout;
    };
    // Lists the names of the zip files directly in the data folder, not in its subfolders. The
    // order is undefined, which is harmless here because every check expects a single name.
    const auto archives = [&] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() == ".zip") {
                names.push_back(file.path().stem().string());
            }
        }
        return names;
    };
    const std::string image = Image(18);
    const auto shared = ArchiveOf({image});
    remote.LoadLayoutAssets(layoutOf({"a1"}, shared));
    Settle(assets, {"a1_1"});
    ASSERT_EQ(archives(), std::vector<std::string>{"a1_1"});

    // The new layout no longer names "a1", yet its archive must stay: it is the only file with the
    // hash that "b1" and "c1" ask for. It also keeps its old name, so an archive's file name need
    // not match the widgets that use it.
    remote.LoadLayoutAssets(layoutOf({"b1", "c1"}, shared));
    Settle(assets, {"b1_1", "c1_1"});
    EXPECT_EQ(archives(), std::vector<std::string>{"a1_1"}) << "one archive of the hash on the disk";
    EXPECT_TRUE(assets.IsFileLoaded("b1_1", image));
    EXPECT_TRUE(assets.IsFileLoaded("c1_1", image));
    EXPECT_TRUE(assets.IsArchiveLoaded("b1_1"));

    // A layout with a different hash is the first that nobody shares the old archive with, so now
    // "a1_1" is swept.
    remote.LoadLayoutAssets(layoutOf({"d1"}, ArchiveOf({Image(19)})));
    Settle(assets, {"d1_1"});
    EXPECT_EQ(archives(), std::vector<std::string>{"d1_1"}) << "no layout shares the first archive any more";
}

TEST_F(AssetRemoteServiceTest, AReceivedArchiveWithNoUsableImageIsDeleted)
{
    AssetInfo garbage;
    garbage.set_content("not a zip at all");
    // The hash is correct for these bytes, so the record itself is consistent. What makes the
    // archive useless is its content, and that shows only when it is unpacked.
    garbage.set_hash(AssetDataFileHelper::GetHash({reinterpret_cast<const std::uint8_t*>(garbage.content().data()), garbage.content().size()}));
    remote.TryLoadAsset(*Record("w9", "1"), garbage);
    // An unpacking that fails also ends with the archive marked as loaded. Lookups waiting for it
    // are thereby released instead of waiting without end.
    Settle(assets, {"w9_1"});
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("w9_1")));
}

TEST_F(AssetRemoteServiceTest, AnArchiveFileWithTheRecordsHashStaysAnyOtherIsReplaced)
{
    const auto asset = ArchiveOf({Image(5)});
    remote.LoadAsset(asset, "w_1");
    // The time of the last write is the witness: a file that was written again with the same
    // content could not be told apart by its hash.
    const auto written = std::filesystem::last_write_time(assets.GetArchiveFullPath("w_1"));
    remote.LoadAsset(asset, "w_1");
    EXPECT_EQ(std::filesystem::last_write_time(assets.GetArchiveFullPath("w_1")), written);

    const auto other = ArchiveOf({Image(6)});
    remote.LoadAsset(other, "w_1");
    EXPECT_EQ(FileHash("w_1"), other.hash());
    // The copy is first written under a name ending in ".part". After a replacement no such file
    // may be left beside the archive.
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("w_1").string() + ".part"));
}

// A uid becomes part of a file name, so one that contains a path or is empty must not lead to a
// file. The receiving side is tried first, then the two ways of sending.
TEST_F(AssetRemoteServiceTest, AWidgetUidThatLeavesTheDataFolderIsRefused)
{
    const auto asset = ArchiveOf({Image(7)});
    for (const std::string uid : {"../escape", "a/b", ""}) {
        remote.TryLoadAsset(*Record(uid, "1"), asset);
        EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape_1.zip")) << uid;
        EXPECT_FALSE(assets.IsArchiveLoaded(uid + "_1") && assets.IsFileLoaded(uid + "_1", asset.hash())) << uid;
    }
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("a/b_1")));

    // Nor is a saved widget's or a new preset's archive written or read outside the data folder.
    const std::string uid = "../" + folder.filename().string() + "-escape";
    const auto outside = folder.parent_path() / (folder.filename().string() + "-escape_0.zip");
    // A file with known content lies exactly where the archive would land. It shows both errors:
    // an overwrite would change the text, and a read would send it.
    std::ofstream(outside) << "not ours";
    const auto escaping = WidgetTest::NewWidget(uid);
    const std::string image = Image(8);
    assets.GetAssetDataProvider().AddAsset(AssetDataFileHelper::GetArchiveName(*escaping), Stored(image));
    std::vector<std::string> toasts;
    // The handler writes into the list above, so the list is declared first and outlives the
    // subscription token. Only messages of the general exception kind are collected.
    const auto toasted = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&toasts](const auto& data) {
        if (data.ContextType == PVA::Installers::ToastContextType::GeneralException) {
            toasts.push_back(data.Message);
        }
    });
    EXPECT_FALSE(remote.GetAsset(*escaping));
    ASSERT_EQ(toasts.size(), 1u) << "the user is told the images were not packed";
    EXPECT_NE(toasts[0].find("Cannot pack the images"), std::string::npos) << toasts[0];
    auto control = Preset(uid);
    control->SetAsPreset(false);
    control->SetParentWidget(escaping);
    WidgetTest::AddAttribute(control, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::ImageSource, image);
    EXPECT_FALSE(remote.GetNewPresetAsset(*control));
    std::ifstream left(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), "not ours");
    // The file is closed first because Windows does not remove a file that is open. It lies
    // outside the fixture's folder, so the cleanup at the end of the test would not reach it.
    left.close();
    std::filesystem::remove(outside);
}

TEST_F(AssetRemoteServiceTest, TheDesktopsRecordGoesBackOnlyWhileTheFileHasItsHash)
{
    EXPECT_FALSE(remote.GetAsset("w1_3")) << "no archive file";
    const std::string image = Image(10);
    const auto received = ArchiveOf({image});
    remote.TryLoadAsset(*Record("w1", "3"), received);
    Settle(assets, {"w1_3"});
    // The file still has the bytes that were received, so the record that goes back carries the
    // hash it came with.
    const auto same = remote.GetAsset("w1_3");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->hash(), received.hash());

    // Another image of the same size makes an archive of the same length: it still goes out anew.
    std::filesystem::remove(assets.GetFilePathDirectory() / (image + ".png"));
    const auto rebuilt = ArchiveOf({Image(11)});
    // A precondition of the test: both archives must be equally long, otherwise a check by size
    // alone would notice the change too and the test would prove nothing about the hash.
    ASSERT_EQ(rebuilt.content().size(), received.content().size());
    // Replaces the file directly, without the step that records a received widget version. The
    // remembered record and the file now disagree, and the answer has to follow the file.
    remote.LoadAsset(rebuilt, "w1_3");
    const auto fresh = remote.GetAsset("w1_3");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->hash(), rebuilt.hash());
    EXPECT_EQ(fresh->description(), "image file archive");
    EXPECT_TRUE(fresh->uid().empty() && fresh->name().empty());
    EXPECT_EQ(fresh->content(), rebuilt.content());
}

TEST_F(AssetRemoteServiceTest, ATemporaryWidgetsArchiveGoesOnceReadAndALayoutLoadsOnlyTheArchivesNamedByItsWidgets)
{
    // Under this temporary name the archive is deleted by the first read, although that read still
    // returns its content.
    remote.LoadAsset(ArchiveOf({Image(12)}), "tmp42_0");
    EXPECT_TRUE(remote.GetAsset("tmp42_0"));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("tmp42_0")));

    const std::string image = Image(13);
    const auto named = ArchiveOf({image});
    auto stray = ArchiveOf({Image(14)});
    NetworkCore::WidgetInfo widget(0, "w9", "name", "2", "", "", named.hash(), 0.0f, "", std::vector<std::string>{}, std::nullopt);
    NetworkCore::WidgetInfo without(0, "w8", "name", "2", "", "", std::string(), 0.0f, "", std::vector<std::string>{}, std::nullopt);
    // The same archive with its hash in capital letters is offered ahead of the exact one, and a
    // record that no widget names comes before both. The widget without a hash must not receive
    // any of them.
    auto upper = named;
    std::transform(upper.mutable_hash()->begin(), upper.mutable_hash()->end(), upper.mutable_hash()->begin(), ::toupper);
    NetworkCore::LayoutInfo layout(0, "", "", "l", "", "", Pavox::Network::Proto::TcpMessage::LayoutApplication, {stray, upper, named},
                                   std::string(), std::string());
    layout.AddWidget(without);
    layout.AddWidget(widget);
    remote.LoadLayoutAssets(layout);
    Settle(assets, {"w9_2"});
    EXPECT_EQ(FileHash("w9_2"), named.hash()) << "the hash is matched exactly";
    EXPECT_TRUE(assets.IsFileLoaded("w9_2", image));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath("w8_2")));
}

// A new preset's archive holds the images its control's tree shows in the widget, each once, and
// goes out with the hash of its bytes; the widget's own entries are not touched.
TEST_F(AssetRemoteServiceTest, ANewPresetCarriesTheImagesItsControlShows)
{
    const std::string own = Image(80);
    const std::string childs = Image(81);
    const std::string others = Image(82);
    const std::string dropped = Image(83);
    const auto panel = WidgetTest::AddMainPanel(widget, "main");
    auto control = WidgetTest::NewTyped("ctl", WidgetTest::ControlType::Panel);
    auto child = WidgetTest::NewTyped("kid", WidgetTest::ControlType::Button);
    auto sibling = WidgetTest::NewTyped("sib", WidgetTest::ControlType::Button);
    using Link = std::pair<std::shared_ptr<PVA::Core::Models::ControlModel>, std::shared_ptr<PVA::Core::Models::ControlModel>>;
    // Builds the tree from the top down: the panel holds the control and its sibling, the control
    // holds the child. A preset made from the control should contain the control and the child
    // only.
    for (const auto& [parent, each] : {Link{panel, control}, Link{control, child}, Link{panel, sibling}}) {
        each->SetParent(parent);
        each->SetParentWidget(widget);
        parent->AddChild(each);
    }
    using PVA::Core::Models::AttributeType;
    using PVA::Core::Models::PropertyType;
    WidgetTest::AddAttribute(control, PropertyType::Background, AttributeType::ImageSource, own);
    WidgetTest::AddAttribute(child, PropertyType::Background, AttributeType::ImageSource, childs);
    // The child shows the same picture as its parent in another property, so the hash turns up
    // twice in the walk over the tree.
    WidgetTest::AddAttribute(child, PropertyType::State1, AttributeType::ImageSource, own);
    WidgetTest::AddAttribute(control, PropertyType::State1, AttributeType::ImageSource, dropped);
    WidgetTest::AddAttribute(sibling, PropertyType::Background, AttributeType::ImageSource, others);
    const auto key = AssetDataFileHelper::GetArchiveName(*widget);
    for (const auto& hash : {own, childs, others, dropped}) {
        assets.GetAssetDataProvider().AddAsset(key, Stored(hash));
    }
    // The control still names this picture, but the widget marked it as deleted. The mark wins
    // over the attribute.
    assets.GetAssetDataProvider().GetAsset(key, dropped)->SetState(AssetFileDataState::Deleted);

    auto lone = WidgetTest::NewTyped("lone", WidgetTest::ControlType::Button);
    WidgetTest::AddAttribute(lone, PropertyType::Background, AttributeType::ImageSource, own);
    EXPECT_FALSE(remote.GetNewPresetAsset(*lone)) << "a control in no widget shows no stored image";
    const auto asset = remote.GetNewPresetAsset(*control);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->hash(), AssetDataFileHelper::GetHash({reinterpret_cast<const std::uint8_t*>(asset->content().data()), asset->content().size()}));
    EXPECT_EQ(asset->description(), "image file archive");
    EXPECT_TRUE(asset->uid().empty() && asset->name().empty());
    for (const auto& hash : {own, childs, others}) {
        // Unlike a save of the widget, packing a new preset leaves the entries Dirty. They still
        // have to go into the widget's own archive, and a reset here would wrongly count them as
        // saved.
        EXPECT_EQ(StateOf(key, hash), AssetFileDataState::Dirty) << "the widget's entries keep their states";
    }

    AssetDataFileManager received;
    // The receiver works in a folder of its own, so the pictures it finds can only have come from
    // the bytes of the record.
    received.SetDataFolder(folder / "desktop");
    PVA::GUI::AssetRemoteService desktop{received, &logger};
    desktop.TryLoadAsset(*Record("preset7", "1"), *asset);
    Settle(received, {"preset7_1"});
    EXPECT_TRUE(received.IsFileLoaded("preset7_1", own));
    EXPECT_TRUE(received.IsFileLoaded("preset7_1", childs));
    EXPECT_FALSE(received.IsFileLoaded("preset7_1", others)) << "a sibling's image";
    EXPECT_FALSE(received.IsFileLoaded("preset7_1", dropped)) << "an image the widget dropped";
    EXPECT_EQ(received.GetAssetDataProvider().GetAssets("preset7_1").size(), 2u) << "an image shown twice is packed once";
}

// An edited preset packs its own images that it still shows; the rest leave its key, and with no
// image left its older archive goes and none is sent.
TEST_F(AssetRemoteServiceTest, AnUpdatedPresetCarriesOnlyTheImagesItStillShows)
{
    const std::string kept = Image(90);
    const std::string unused = Image(91);
    auto preset = Preset("p5");
    const auto source = WidgetTest::AddAttribute(preset, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::ImageSource, kept);
    const auto key = AssetDataFileHelper::GetPresetArchiveName(*preset);
    assets.GetAssetDataProvider().AddAsset(key, Stored(kept));
    assets.GetAssetDataProvider().AddAsset(key, Stored(unused));
    const auto asset = remote.GetPresetAsset(*preset);
    ASSERT_TRUE(asset);
    EXPECT_EQ(StateOf(key, kept), AssetFileDataState::Default);
    EXPECT_FALSE(assets.IsFileLoaded(key, unused));
    EXPECT_EQ(asset->hash(), FileHash(key));

    // After this the preset shows no picture. That is not an error but a state of its own: no
    // record is returned, and the archive file and the last entry are removed so that nothing
    // outdated is sent later.
    source->SetValue(ModelTest::Holder(std::string()), false);
    EXPECT_FALSE(remote.GetPresetAsset(*preset));
    EXPECT_FALSE(std::filesystem::exists(assets.GetArchiveFullPath(key)));
    EXPECT_FALSE(assets.IsFileLoaded(key, kept));
}

namespace {

// The entries of a zip file by name, with their bytes.
std::map<std::string, std::vector<std::uint8_t>> ZipEntries(const std::filesystem::path& path)
{
    std::map<std::string, std::vector<std::uint8_t>> entries;
    int code = 0;
    zip_t* zip = zip_open(path.string().c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        // The size in the stat record is the uncompressed one, so a single read into a buffer of
        // that size takes the whole entry.
        std::vector<std::uint8_t> bytes(stat.size);
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        entries.emplace(stat.name, std::move(bytes));
    }
    // Closes the archive without writing anything back, which is all a reader needs.
    zip_discard(zip);
    return entries;
}

engine::Texture Picture(std::uint8_t shade)
{
    engine::Texture texture;
    texture.width = 8;
    texture.height = 8;
    texture.rgba.assign(8 * 8 * 4, shade);
    // Every fourth byte, starting at index 3, is the alpha of a pixel; the loop makes all 64
    // pixels opaque. These pictures end up as JPEG, which has no alpha channel, so only the shade
    // is left to compare.
    for (std::size_t alpha = 3; alpha < texture.rgba.size(); alpha += 4) {
        texture.rgba[alpha] = 255;
    }
    return texture;
}

// A control under the parent showing that image as its background.
std::shared_ptr<WidgetTest::TypedControl> AddImageControl(const std::shared_ptr<WidgetTest::WidgetModel>& widget,
                                                          const std::shared_ptr<PVA::Core::Models::ControlModel>& parent, const std::string& uid,
                                                          const std::string& image)
{
    // Parent, widget and the parent's list of children are all set. The packing tests walk from a
    // widget or preset down to such controls, and lookups go back up to the widget.
    auto control = WidgetTest::NewTyped(uid, WidgetTest::ControlType::Button);
    control->SetParent(parent);
    control->SetParentWidget(widget);
    parent->AddChild(control);
    WidgetTest::AddAttribute(control, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::ImageSource, image);
    return control;
}

} // namespace

// A second unpacking of an archive cancels the first: the first stores nothing, and a lookup made
// before the second request waits for the second one rather than ending with the cancelled one.
TEST_F(AssetRemoteServiceTest, ANewerUnpackingTakesTheArchiveOverAndLookupsWaitForIt)
{
    const std::string older = Image(100);
    const std::string newer = Image(101);
    const auto record = Record("w5", "1");
    auto shown = WidgetTest::NewWidget("w5");
    shown->SetLegacyData(record);
    std::shared_ptr<PVA::Core::Models::IWidget> asWidget = shown;

    // Writing the archive and starting its unpacking are separate calls here, so the test can
    // place a lookup and a second archive precisely between them.
    remote.LoadAsset(ArchiveOf({older}), "w5_1");
    assets.LoadAssetsFromArchiveAsync(*record);
    // Asks for a picture that only the second archive contains. If the lookup ended with the first
    // job it would return null.
    auto lookup = assets.FindSprite(asWidget, newer);
    const auto second = ArchiveOf({newer});
    assets.PrepareForNewAssetFile(*record, second);
    remote.LoadAsset(second, "w5_1");
    // No frame has run since the first request, so the first job has had no chance to store its
    // result before the second takes over.
    assets.LoadAssetsFromArchiveAsync(*record);

    // The wait depends on a real worker thread, so the few frames of Finish might not be enough.
    ASSERT_TRUE(RunUntil([&] { return lookup.IsDone(); }));
    EXPECT_NE(lookup.Result(), nullptr) << "found in the newer archive";
    EXPECT_TRUE(assets.IsFileLoaded("w5_1", newer));
    EXPECT_FALSE(assets.IsFileLoaded("w5_1", older)) << "the cancelled job stores nothing";
    ASSERT_NE(assets.GetCachedAssetInfo("w5_1"), nullptr);
    EXPECT_EQ(assets.GetCachedAssetInfo("w5_1")->hash(), second.hash());
    EXPECT_TRUE(RunUntil([&] { return std::filesystem::is_empty(assets.GetTmpAssetDirectoryPath()); }))
        << "each job clears its own unpacking folder";
}

// The manager goes while its unpacking is still on the worker: the late result stores nothing
// anywhere and only its unpacking folder is cleared.
TEST_F(AssetRemoteServiceTest, AnUnpackingThatEndsAfterItsManagerIsGoneOnlyClearsItsFolder)
{
    const auto late = folder / "late";
    std::filesystem::create_directories(late);
    const auto asset = ArchiveOf({Image(102), Image(103)});
    std::filesystem::path tmp;
    std::filesystem::path images;
    // Counts the files below the temporary folder while the worker is writing there. The path is
    // captured by reference because it is known only later. The variants with an error code are
    // used since folders can appear or vanish during the walk; an error simply ends the count.
    const auto unpackedFiles = [&tmp] {
        std::size_t count = 0;
        std::error_code error;
        for (auto file = std::filesystem::recursive_directory_iterator(tmp, error); !error && file != std::filesystem::recursive_directory_iterator();
             file.increment(error)) {
            count += file->is_regular_file(error) ? 1 : 0;
        }
        return count;
    };
    {
        AssetDataFileManager gone;
        gone.SetDataFolder(late);
        PVA::GUI::AssetRemoteService goneRemote{gone, &logger};
        goneRemote.TryLoadAsset(*Record("w6", "1"), asset);
        EXPECT_FALSE(gone.IsArchiveLoaded("w6_1"));
        // Both paths are copied out now, because the manager that knows them is gone after this
        // block.
        tmp = gone.GetTmpAssetDirectoryPath();
        images = gone.GetFilePathDirectory();
        // No frame runs here, so the job cannot take its result back before the manager goes.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Waits in real time without running the scheduler. Two files mean that the worker's part
        // is done and its result is ready but not yet handed over, exactly the moment at which the
        // manager should disappear.
        while (unpackedFiles() < 2 && std::chrono::steady_clock::now() < bound) {
            std::this_thread::yield();
        }
        ASSERT_EQ(unpackedFiles(), 2u) << "the worker unpacked both images";
    }
    // These are the first frames since the job began, so the result is delivered only now, to a
    // manager that no longer exists. It must clean up after itself without touching that manager.
    EXPECT_TRUE(RunUntil([&] { return std::filesystem::is_empty(tmp); })) << "the late result clears its folder";
    EXPECT_TRUE(std::filesystem::is_empty(images)) << "no image copied for a manager that is gone";
}

// Clipboard images chosen in the editor go with the archive of the widget that still shows them,
// as JPEG files named by the chosen hash, and leave the cache; one replaced by another image
// before the save stays cached and out of the archive. No clipboard file stays in the image folder.
TEST_F(AssetRemoteServiceTest, ClipboardImagesGoIntoTheArchiveOfTheWidgetThatShowsThem)
{
    const std::string icon(32, '1');
    const std::string background(32, '2');
    const std::string replaced(32, '3');
    WidgetTest::AddAttribute(widget, PVA::Core::Models::PropertyType::Icon, PVA::Core::Models::AttributeType::ImageSource, icon);
    const auto panel = WidgetTest::AddMainPanel(widget, "main");
    const auto button = AddImageControl(widget, panel, "button", background);
    const auto other = AddImageControl(widget, panel, "other", kOther);
    // The cache holds one picture per owner, found by the uid of the widget or control. That is
    // why the second picture for the button replaces the first instead of joining it.
    assets.CacheClipboardImageData(widget.get(), icon, Picture(10));
    assets.CacheClipboardImageData(button.get(), replaced, Picture(20));
    assets.CacheClipboardImageData(button.get(), background, Picture(30)); // the last choice wins
    assets.CacheClipboardImageData(other.get(), replaced, Picture(40));    // then replaced by kOther

    // The pointers are typed because the function is overloaded for widgets and controls; a bare
    // nullptr would not say which is meant. Each overload reports its own error and caches
    // nothing.
    const PVA::Core::Models::IWidget* noWidget = nullptr;
    const PVA::Core::Models::ControlModel* noControl = nullptr;
    assets.CacheClipboardImageData(noWidget, icon, Picture(50));
    assets.CacheClipboardImageData(noControl, icon, Picture(50));
    EXPECT_EQ(logger.errors, (std::vector<std::string>{"[CacheClipboardImageData] widget is null!", "[CacheClipboardImageData] control is null!"}));

    const auto asset = remote.GetAsset(*widget);
    ASSERT_TRUE(asset);
    const auto entries = ZipEntries(assets.GetArchiveFullPath(AssetDataFileHelper::GetArchiveName(*widget)));
    // Two of the cached pictures are packed. The control "other" shows kOther, which has neither a
    // cached picture nor a store entry and so adds nothing to the archive.
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& [name, shade] : {std::pair{icon + ".jpg", 10}, std::pair{background + ".jpg", 30}}) {
        ASSERT_TRUE(entries.contains(name)) << name;
        const auto decoded = engine::TextureCodec::Decode(entries.at(name));
        ASSERT_TRUE(decoded.Ok()) << name << " is a JPEG";
        // JPEG does not keep values exactly, so the red byte may differ by up to 3. The shades 10
        // and 30 are far enough apart to tell the pictures, and a 20 would mean that the button's
        // first choice was packed.
        EXPECT_NEAR(decoded.texture->rgba[0], shade, 3) << name;
    }
    EXPECT_EQ(assets.GetCachedClipboardImageData(widget->Uid()), nullptr);
    EXPECT_EQ(assets.GetCachedClipboardImageData("button"), nullptr);
    ASSERT_NE(assets.GetCachedClipboardImageData("other"), nullptr) << "its image was replaced before the save";
    EXPECT_EQ(assets.GetCachedClipboardImageData("other")->Hash, replaced);
    EXPECT_FALSE(assets.GetAssetDataProvider().HasAssets(AssetDataFileHelper::GetArchiveName(*widget))) << "archived, not stored";
    EXPECT_TRUE(std::filesystem::is_empty(assets.GetFilePathDirectory()));
}

// A preset packs the clipboard images of its tree; a write that fails puts them back in the cache.
TEST_F(AssetRemoteServiceTest, APresetsClipboardImagesGoWithItAndAFailedWriteKeepsThem)
{
    const std::string chosen(32, '4');
    auto preset = Preset("p7");
    const auto child = AddImageControl(widget, preset, "kid", chosen);
    assets.CacheClipboardImageData(child.get(), chosen, Picture(60));
    const auto key = AssetDataFileHelper::GetPresetArchiveName(*preset);
    // The preset also shows a picture that is listed in the store but has no file. That makes the
    // first save fail although the clipboard picture itself is in order.
    WidgetTest::AddAttribute(preset, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::ImageSource, kHash);
    assets.GetAssetDataProvider().AddAsset(key, Stored(kHash)); // its file is missing

    std::string error;
    // On failure both sides have to be restored: the picture is back in the cache under its
    // control, and the JPEG written for packing is gone from the image folder.
    EXPECT_FALSE(assets.GeneratePresetAssetDataArchive(*preset, error));
    ASSERT_NE(assets.GetCachedClipboardImageData("kid"), nullptr) << "kept for the next save";
    EXPECT_FALSE(std::filesystem::exists(assets.GetFilePathDirectory() / (chosen + ".jpg")));

    // Removing the entry clears the obstacle. The retry then packs the clipboard picture alone and
    // empties the cache.
    assets.GetAssetDataProvider().RemoveAsset(key, kHash);
    ASSERT_TRUE(assets.GeneratePresetAssetDataArchive(*preset, error)) << error;
    const auto entries = ZipEntries(assets.GetArchiveFullPath(key));
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.contains(chosen + ".jpg"));
    EXPECT_EQ(assets.GetCachedClipboardImageData("kid"), nullptr);
}

// The sweep as the app enters leaves nothing of an earlier run, yet never what the store still
// refers to: preset and widget archives share the data folder.
TEST_F(AssetRemoteServiceTest, TheSweepLeavesOnlyWhatTheStoreStillRefersTo)
{
    const std::string used = Image(110);
    const std::string stray = Image(111);
    assets.GetAssetDataProvider().AddAsset("stored_1", Stored(used));
    const auto asset = ArchiveOf({used});
    remote.TryLoadAsset(*Record("received", "1"), asset);
    Settle(assets, {"received_1"});
    // Announces an unpacking for a key that has no entries yet. The sweep must leave its archive
    // alone, because the job may still be reading it.
    assets.SetArchiveLoaded("loading_1", false);
    // Four archive files in two groups: "stored_1" has entries and "loading_1" is announced, while
    // nothing in memory knows "earlier_1" and "preset_0". Only the last two may be swept.
    for (const std::string name : {"stored_1", "loading_1", "earlier_1", "preset_0"}) {
        std::ofstream(assets.GetArchiveFullPath(name)) << "zip";
    }
    // Looks like the working folder of a job that an earlier run did not finish: a subfolder with
    // a file in it, so the sweep has to delete recursively.
    std::filesystem::create_directories(assets.GetTmpAssetDirectoryPath() / "earlier_1.3");
    std::ofstream(assets.GetTmpAssetDirectoryPath() / "earlier_1.3" / "left.png") << "png";
    std::ofstream(folder / "settings.json") << "{}";

    using PVA::Core::States::ApplicationStateType;
    PVA::Core::Signals::AppStateChangedEvent::Invoke(
        PVA::Core::Signals::AppStateChangedEventSignalData(ApplicationStateType::EnterApp, ApplicationStateType::Launching));
    // Each row gives a path and whether it has to outlast the event. The used picture stays
    // because an entry refers to it, the stray one goes although it is just as valid a picture.
    const std::vector<std::pair<std::filesystem::path, bool>> rows = {
        {assets.GetFilePathDirectory() / (used + ".png"), true},
        {assets.GetFilePathDirectory() / (stray + ".png"), false},
        {assets.GetArchiveFullPath("stored_1"), true},
        {assets.GetArchiveFullPath("received_1"), true},
        {assets.GetArchiveFullPath("loading_1"), true},
        {assets.GetArchiveFullPath("earlier_1"), false},
        {assets.GetArchiveFullPath("preset_0"), false},
        {assets.GetTmpAssetDirectoryPath() / "earlier_1.3", false},
        {folder / "settings.json", true},
    };
    for (const auto& [path, stays] : rows) {
        EXPECT_EQ(std::filesystem::exists(path), stays) << path.filename();
    }
}

// One archive per hash on the disk across layouts, presets and runs: a widget that already has
// images of another version, or a preset, shares the archive of that hash that is there; a
// later layout's sweep leaves preset archives; a new run starts from a swept folder.
TEST_F(AssetRemoteServiceTest, OneArchivePerHashHoldsAcrossLayoutsPresetsAndRuns)
{
    using Widgets = std::vector<std::pair<std::string, std::string>>; // uid and version
    // The three lists belong together: hashes[i] is the archive hash for widgets[i], so both must
    // have the same length. The archives are a list of their own, because several widgets may name
    // one.
    const auto layoutOf = [](const Widgets& widgets, const std::vector<AssetInfo>& archives, const std::vector<std::string>& hashes) {
        NetworkCore::LayoutInfo layout(0, "", "", "l", "", "", Pavox::Network::Proto::TcpMessage::LayoutApplication, archives, std::string(),
                                       std::string());
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            layout.AddWidget(NetworkCore::WidgetInfo(0, widgets[i].first, "name", widgets[i].second, "", "", hashes[i], 0.0f, "",
                                                     std::vector<std::string>{}, std::nullopt));
        }
        return layout;
    };
    // Collects the content hashes of the zip files in a multiset. Two files with the same content
    // then count twice, which a plain set would hide, and that is the very case these checks are
    // about.
    const auto archives = [&](const std::filesystem::path& where) {
        std::multiset<std::string> hashes;
        for (const auto& file : std::filesystem::directory_iterator(where)) {
            if (file.path().extension() == ".zip") {
                hashes.insert(AssetDataFileHelper::GetHash(AssetDataFileHelper::ReadAllBytes(file.path()).value()));
            }
        }
        return hashes;
    };
    const std::string shared = Image(120);
    const std::string own = Image(121);
    const auto common = ArchiveOf({shared});
    const auto first = ArchiveOf({own});

    remote.LoadLayoutAssets(layoutOf({{"c1", "1"}, {"a1", "1"}}, {common, first}, {common.hash(), first.hash()}));
    Settle(assets, {"c1_1", "a1_1"});
    // a1 comes back in a later version whose archive is the one c1 shows.
    remote.LoadLayoutAssets(layoutOf({{"c1", "1"}, {"a1", "2"}}, {common}, {common.hash(), common.hash()}));
    Settle(assets, {"a1_2"});
    // Widget "a1" now needs the hash that is already there under "c1_1", so no second file is
    // written, and its own earlier archive has gone because no widget names it any more.
    EXPECT_EQ(archives(folder), (std::multiset<std::string>{common.hash()}));
    EXPECT_TRUE(assets.IsFileLoaded("a1_2", shared));
    EXPECT_TRUE(assets.IsFileLoaded("a1_2", own)) << "its earlier version's images moved along";

    // A preset with the same archive shares it; one of its own stays through the next layout.
    remote.TryLoadAsset(*Record("p1", "1"), common);
    const auto presetArchive = ArchiveOf({Image(122)});
    remote.TryLoadAsset(*Record("p2", "1"), presetArchive);
    Settle(assets, {"p1_1", "p2_1"});
    EXPECT_TRUE(assets.IsFileLoaded("p1_1", shared));
    remote.LoadLayoutAssets(layoutOf({{"c1", "1"}}, {common}, {common.hash()}));
    // The last layout names neither preset. The archive that only "p2" uses must stay anyway, so a
    // layout's sweep has to tell preset archives from those of widgets.
    EXPECT_EQ(archives(folder), (std::multiset<std::string>{common.hash(), presetArchive.hash()}));

    // A new run over what this one leaves, with a second copy of an archive: nothing of the
    // earlier run stays, and the layout sent again writes one archive for its hash.
    const auto run = folder / "run";
    std::filesystem::create_directories(run);
    // Copies only the files directly in the data folder. The check for regular files also skips
    // the folder "run", which lies inside the one being walked.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.is_regular_file()) {
            std::filesystem::copy_file(file.path(), run / file.path().filename());
        }
    }
    // Gives the new run two files with the same content under different names, a state that the
    // rule of one archive per hash would never produce by itself.
    std::filesystem::copy_file(assets.GetArchiveFullPath("c1_1"), run / "copy_1.zip");
    AssetDataFileManager next;
    next.SetDataFolder(run);
    PVA::GUI::AssetRemoteService nextRemote{next, &logger};
    using PVA::Core::States::ApplicationStateType;
    // The event goes to every listening manager. For the new one the store is still empty, so
    // nothing in its folder is referred to and all archives there have to go.
    PVA::Core::Signals::AppStateChangedEvent::Invoke(
        PVA::Core::Signals::AppStateChangedEventSignalData(ApplicationStateType::EnterApp, ApplicationStateType::Launching));
    EXPECT_TRUE(archives(run).empty());
    nextRemote.LoadLayoutAssets(layoutOf({{"c1", "1"}, {"x1", "1"}, {"a1", "2"}}, {common}, {common.hash(), common.hash(), common.hash()}));
    Settle(next, {"c1_1", "x1_1", "a1_2"});
    // Three widgets with one hash, sent to a swept folder, lead to one file. The "a1" widget keeps
    // its version 2 here and gets the picture from the shared archive like the others.
    EXPECT_EQ(archives(run), (std::multiset<std::string>{common.hash()}));
    for (const std::string key : {"c1_1", "x1_1", "a1_2"}) {
        EXPECT_TRUE(next.IsFileLoaded(key, shared)) << key;
    }
}

// A disk that filled while a layout's pictures were copied: a picture left cut short or empty by
// an earlier run is written again, one that cannot be written leaves no file under its name and
// one log line, and the widget's save is refused until the archive comes again and stores it.
// Nothing stored, and nothing packed for the desktop, is ever truncated or empty.
TEST_F(AssetRemoteServiceTest, AFullDiskLeavesNoCutPictureAndTheSaveWaitsForEveryPictureWhole)
{
    std::vector<std::string> images;
    std::map<std::string, std::vector<std::uint8_t>> whole;
    // Keeps the full bytes of each of the four pictures for later comparison. The positions have
    // fixed roles: the first is cut in half, the second emptied, the third cannot be written, and
    // the fourth is merely absent.
    for (const std::uint8_t shade : {61, 62, 63, 64}) {
        images.push_back(Image(shade));
        whole[images.back()] = AssetDataFileHelper::ReadAllBytes(assets.GetFilePathDirectory() / (images.back() + ".png")).value();
    }
    // The archive is packed while the files are still whole. From here on it is the only intact
    // source for the damaged pictures.
    const auto asset = ArchiveOf(images);
    const auto fileOf = [&](const std::string& hash) { return assets.GetFilePathDirectory() / (hash + ".png"); };
    const auto& cut = images[0];
    const auto& empty = images[1];
    const auto& unwritable = images[2];
    std::filesystem::resize_file(fileOf(cut), whole[cut].size() / 2);
    std::filesystem::resize_file(fileOf(empty), 0);
    std::filesystem::remove(fileOf(unwritable));
    std::filesystem::remove(fileOf(images[3]));
    // Where the copy would be written a folder stands: the write fails as on a full disk.
    const auto blocked = fileOf(unwritable).string() + ".part";
    // The folder is not empty, so it can neither be opened as a file nor be cleared away by a
    // plain remove. The test can end the condition at a moment of its choosing by deleting the
    // tree.
    std::filesystem::create_directories(std::filesystem::path(blocked) / "full");

    widget->SetLegacyData(Record("w1", "3"));
    const auto panel = WidgetTest::AddMainPanel(widget, "main");
    // All four pictures are shown by controls, so none can be left out of the save as unused, and
    // the one without a file must hold it up.
    for (std::size_t i = 0; i < images.size(); ++i) {
        AddImageControl(widget, panel, "c" + std::to_string(i), images[i]);
    }
    // Receives the same record for the same version each time it is called. It is used once while
    // the write is blocked and once after.
    const auto received = [&] {
        remote.TryLoadAsset(*Record("w1", "3"), asset);
        Settle(assets, {"w1_3"});
    };
    received();

    // An existing file is not trusted because of its name: the half one and the empty one are
    // replaced with the full bytes, and the absent one is written.
    for (const auto& hash : {cut, empty, images[3]}) {
        EXPECT_EQ(AssetDataFileHelper::ReadAllBytes(fileOf(hash)), whole[hash]) << hash << " is stored whole";
    }
    EXPECT_FALSE(std::filesystem::exists(fileOf(unwritable))) << "nothing half written under the picture's name";
    ASSERT_EQ(logger.errors.size(), 1u) << "the failed copy is said once";
    EXPECT_NE(logger.errors[0].find(unwritable), std::string::npos) << logger.errors[0];
    EXPECT_TRUE(assets.IsFileLoaded("w1_3", unwritable)) << "it still draws";

    // Reported as an exception and not as an empty result, so it cannot be mistaken for a widget
    // that has no images. The archive on the disk must not have been replaced by a smaller one on
    // the way.
    EXPECT_THROW(remote.GetAsset(*widget), PVA::Network::LayoutEncodeException) << "a save would lose the picture";
    EXPECT_EQ(FileHash("w1_3"), asset.hash()) << "the desktop's archive stays as it came";

    std::filesystem::remove_all(blocked);
    // The version is known already, but one of its pictures is not on the disk, so the repeated
    // archive is not skipped. It restores the picture and adds no further log line.
    received();
    EXPECT_EQ(AssetDataFileHelper::ReadAllBytes(fileOf(unwritable)), whole[unwritable]) << "the archive's next copy stores it";
    EXPECT_EQ(logger.errors.size(), 1u);
    const auto saved = remote.GetAsset(*widget);
    ASSERT_TRUE(saved);
    const auto entries = ZipEntries(assets.GetArchiveFullPath("w1_3"));
    ASSERT_EQ(entries.size(), images.size());
    for (const auto& hash : images) {
        ASSERT_TRUE(entries.contains(hash + ".png")) << hash;
        EXPECT_EQ(entries.at(hash + ".png"), whole[hash]) << hash << " goes out whole";
    }
    // A file cut after it was stored is caught before it is packed.
    std::filesystem::resize_file(fileOf(cut), 10);
    EXPECT_THROW(remote.GetAsset(*widget), PVA::Network::LayoutEncodeException);
    std::string error;
    // The same check applies when files are packed directly. Here the failure comes back as false
    // with the hash of the damaged picture in the text, while the service turns it into an
    // exception.
    EXPECT_FALSE(assets.ArchiveFiles("w1_3", assets.GetAssetDataProvider().GetAssets("w1_3"), error));
    EXPECT_NE(error.find(cut), std::string::npos) << error;
}
