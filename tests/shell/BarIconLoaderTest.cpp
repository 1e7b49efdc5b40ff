// The bars' icon loads: read on a worker thread, delivered on a later frame, remembered, dropped
// once cancelled, and painted white so a tint colours them.
#include "engine/loop/CancellationSource.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "shell/BarIconLoader.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace BarIconLoaderTest {
namespace {

using Icon = PVA::GUI::BarIconLoader::Icon;

class BarIconLoaderTest : public ::testing::Test {
protected:
    BarIconLoaderTest()
    {
        // The order counts: the bundle is loaded from the folder, so both files must be written
        // first, which is why the loader is an optional filled here.
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "navigation_menu.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><path d="M3 18h18v-2H3z"/></svg>)";
        std::ofstream(folder_ / "coloured.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><path fill="#FF0000" d="M3 18h18z"/></svg>)";
        loader_.emplace(PVA::Core::Utils::SvgIconBundle::Load(folder_));
        engine::Scheduler::SetCurrent(&scheduler_);
        scheduler_.RunFrame();
    }
    ~BarIconLoaderTest() override
    {
        // The current scheduler is a global pointer to a member, so it is cleared before that
        // member is destroyed.
        engine::Scheduler::SetCurrent(nullptr);
        std::filesystem::remove_all(folder_);
    }
    // Frames until the key has been read (bounded), as the app's loop would run them.
    bool FramesUntilCached(const std::string& key)
    {
        // Measured in real time, because the worker is a real thread and the manual clock does not
        // move by itself. A read that never finishes ends as false after ten seconds instead of
        // hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!loader_->Cached(key) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
            scheduler_.RunFrame();
        }
        return loader_->Cached(key) != nullptr;
    }

    std::filesystem::path folder_ = pva_test::UniqueTempPath("pva-bar-icons");
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    std::optional<PVA::GUI::BarIconLoader> loader_;  // over the folder once its files exist
};

TEST_F(BarIconLoaderTest, AnIconArrivesOnALaterFramePaintedWhiteAndIsThenGivenAtOnce)
{
    std::optional<Icon> delivered;
    loader_->Load("navigation_menu", {}, [&](const Icon& icon) { delivered = icon; });
    // No frame has run since the call, so this holds even if the worker is already done.
    EXPECT_FALSE(delivered) << "read in the background, not in the call";
    ASSERT_TRUE(FramesUntilCached("navigation_menu"));
    ASSERT_TRUE(delivered && *delivered);
    EXPECT_NE((*delivered)->document.find(R"(<svg fill="#FFFFFF")"), std::string::npos) << (*delivered)->document;
    EXPECT_EQ((*delivered)->name, "navigation_menu");

    std::optional<Icon> again;
    loader_->Load("navigation_menu", {}, [&](const Icon& icon) { again = icon; });
    ASSERT_TRUE(again);
    // Compares the pointers, so an equal but newly read icon would fail.
    EXPECT_EQ(*again, *delivered) << "remembered: the same icon, at once";
}

TEST_F(BarIconLoaderTest, ACancelledLoadNeverCallsBackAndAnIconWithItsOwnFillKeepsIt)
{
    engine::CancellationSource redraw;
    bool called = false;
    loader_->Load("coloured", redraw.Token(), [&](const Icon&) { called = true; });
    // Cancelled before any frame can deliver. The read itself still finishes and is cached; only
    // the callback is dropped.
    redraw.Cancel();
    ASSERT_TRUE(FramesUntilCached("coloured"));
    EXPECT_FALSE(called) << "a later redraw cancelled it";
    // Looks for a fill on the root element, since the path's own red fill would match a plain
    // search.
    EXPECT_EQ(loader_->Cached("coloured")->document.find("<svg fill="), std::string::npos) << "its own colours stay";
}

TEST_F(BarIconLoaderTest, AnUnknownKeyGivesNoIcon)
{
    std::optional<Icon> delivered;
    loader_->Load("no_such_icon", {}, [&](const Icon& icon) { delivered = icon; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for the callback instead of the cache, because a null from Cached cannot tell an
    // unknown key from an unfinished read.
    while (!delivered && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        scheduler_.RunFrame();
    }
    // The outer optional tells "never called" from "called with no icon".
    ASSERT_TRUE(delivered) << "the callback still runs";
    EXPECT_EQ(*delivered, nullptr);
}

} // namespace
} // namespace BarIconLoaderTest
