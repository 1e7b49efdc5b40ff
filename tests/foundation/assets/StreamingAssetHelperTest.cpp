/*
 * Exercises asynchronous reading of asset files, both as a task and through a callback, and the
 * process-wide asset folder setting. A test starts a read and then runs scheduler frames until the
 * result is in, because the read itself happens on another thread. The task form reports a missing
 * file as an exception from its result, while the callback form delivers an empty text.
 */
#include "engine/loop/Scheduler.h"
#include "foundation/assets/StreamingAssetHelper.h"
#include "foundation/assets/StreamingAssets.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using PVA::Core::Utils::StreamingAssetHelper;
using PVA::Core::Utils::StreamingAssets;

class StreamingAssetHelperTest : public ::testing::Test {
protected:
    // The scheduler member is already built when this body runs, and the destructor body clears
    // the pointer before the members are destroyed.
    StreamingAssetHelperTest() { engine::Scheduler::SetCurrent(&scheduler); }
    ~StreamingAssetHelperTest() override { engine::Scheduler::SetCurrent(nullptr); }

    // Runs frames until the condition holds (the read runs on a worker thread).
    template <class F>
    void RunUntil(F done)
    {
        // The limit ends a read that never completes; callers therefore assert the condition again
        // afterwards.
        for (int frame = 0; frame < 10'000'000 && !done(); ++frame) {
            scheduler.RunFrame();
            std::this_thread::yield();
        }
    }

    // Must stay declared before the scheduler, which is constructed from it.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::filesystem::path shipped = std::filesystem::path(PVA_SOURCE_DIR) / "assets";
};

TEST_F(StreamingAssetHelperTest, ReadsAShippedFileToTheEnd)
{
    auto task = StreamingAssetHelper::ReadStreamingAssetAsync(shipped / "icons" / "action_info_outline.svg");
    RunUntil([&] { return task.IsDone(); });
    ASSERT_TRUE(task.IsDone());
    const std::string text = task.Result();
    EXPECT_TRUE(text.starts_with("<svg"));
    EXPECT_TRUE(text.ends_with("</svg>"));
}

TEST_F(StreamingAssetHelperTest, AMissingFileFaultsTheTask)
{
    auto task = StreamingAssetHelper::ReadStreamingAssetAsync(shipped / "no-such-file.json");
    RunUntil([&] { return task.IsDone(); });
    ASSERT_TRUE(task.IsDone());
    try {
        // Asking for the result is what throws, so reaching the next line means the fault was
        // lost.
        task.Result();
        ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-file.json"), std::string::npos);
    }
}

TEST_F(StreamingAssetHelperTest, TheCallbackFormGetsTheTextOrAnEmptyText)
{
    // An optional separates a callback that has not run from one that delivered an empty text.
    std::optional<std::string> found;
    std::optional<std::string> missing;
    StreamingAssetHelper::ReadStreamingAsset(shipped / "icons" / "README.md", [&](const std::string& t) { found = t; });
    StreamingAssetHelper::ReadStreamingAsset(shipped / "missing.txt", [&](const std::string& t) { missing = t; });
    RunUntil([&] { return found && missing; });
    ASSERT_TRUE(found && missing);
    EXPECT_NE(found->find("Apache"), std::string::npos);
    EXPECT_EQ(*missing, "");
}

TEST(StreamingAssetsTest, TheSetFolderWinsUntilReset)
{
    StreamingAssets::SetPath("/opt/pva/assets");
    EXPECT_EQ(StreamingAssets::Path(), "/opt/pva/assets");
    // The folder is static state, so leaving it set would redirect later tests in this process.
    StreamingAssets::ResetPath();
    EXPECT_EQ(StreamingAssets::Path().filename(), "assets");
    EXPECT_NE(StreamingAssets::Path(), "/opt/pva/assets");
}

} // namespace
