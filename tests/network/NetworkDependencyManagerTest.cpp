/*
 * Checks the register of loaded network data: callbacks that wait for a kind of data, time limits
 * on them, and waits for one or several kinds. The register is static, so the fixture resets it
 * before and after each test. Time comes from a manual clock and moves only through Run(), which
 * also runs one scheduler frame. Callbacks run inside the call that completes their dependency,
 * while an unfinished wait is given a frame before its result is read.
 */
#include "network/NetworkDependencyManager.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using PVA::Network::NetworkDependencyManager;
using PVA::Network::NetworkDependencyType;
using namespace std::chrono_literals;

class NetworkDependencyManagerTest : public ::testing::Test {
protected:
    NetworkDependencyManagerTest()
    {
        NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(&scheduler);
    }
    ~NetworkDependencyManagerTest() override
    {
        NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(nullptr);
    }

    // The clock moves before the frame runs, so a limit that falls exactly on the new time is seen
    // in this frame: Run(19999ms) followed by Run(1ms) reaches a limit of 20000 ms.
    void Run(engine::Duration time)
    {
        clock.Advance(time);
        scheduler.RunFrame();
    }

    // Counts the captured texts that contain the part, over the whole test so far; the log is not
    // cleared between steps.
    int ErrorLines(const std::string& part) const
    {
        const auto texts = log.Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [&](const std::string& text) { return text.find(part) != std::string::npos; }));
    }

    engine::ManualClock clock;
    // Built on the clock, which therefore has to be declared before it.
    engine::Scheduler scheduler{clock};
    engine::LogCapture log;
};

TEST_F(NetworkDependencyManagerTest, CallbacksWaitInOrderUntilTheDependencyCompletes)
{
    std::string order;
    // True means the callback was stored for later. False, as further down, means the data was
    // there and the callback has already run inside the call.
    EXPECT_TRUE(NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PluginData, [&] { order += "1"; }));
    EXPECT_TRUE(NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PluginData, [&] {
        order += "2";
        // Scheduled on the now loaded dependency: runs at once, ahead of the queue.
        NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PluginData, [&] { order += "n"; });
    }));
    EXPECT_TRUE(NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PluginData, [&] { order += "3"; }));
    EXPECT_FALSE(NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData));
    EXPECT_EQ(order, "");

    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PluginData);
    // No frame is needed. The nested callback runs inside the second one, so "n" lands before the
    // "3" that was still queued.
    EXPECT_EQ(order, "12n3");
    EXPECT_FALSE(NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PluginData, [&] { order += "4"; }));
    EXPECT_EQ(order, "12n34");
}

TEST_F(NetworkDependencyManagerTest, ATimeLimitedScheduleLogsOnceAndTheCallbackStillRunsLater)
{
    bool ran = false;
    NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PresetData, 20000, [&] { ran = true; });
    // One millisecond before the limit nothing is logged; at 20000 ms one line appears, and
    // another minute adds none. The limit only reports: the callback stays queued and runs when
    // the data comes.
    Run(19999ms);
    EXPECT_EQ(ErrorLines("Dependency PresetData did not load"), 0);
    Run(1ms);
    Run(60s);
    EXPECT_EQ(ErrorLines("Error: Dependency PresetData did not load within 20000 milliseconds."), 1);
    EXPECT_FALSE(ran);
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PresetData);
    EXPECT_TRUE(ran);
}

TEST_F(NetworkDependencyManagerTest, AnAnswerInTimeStopsTheTimeOut)
{
    // The callback is empty, so completing the dependency has nothing to run and must still stop
    // the limit. The two seconds that follow are twice the limit.
    NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PresetData, 1000, {});
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PresetData);
    Run(2s);
    EXPECT_EQ(ErrorLines("did not load"), 0);
}

TEST_F(NetworkDependencyManagerTest, WaitsFinishOnTheFrameTheDataIsThereOrTimeOutWithALogLine)
{
    NetworkDependencyManager::SetWaitTimeout(5s);
    // One of the two kinds is not enough: after a second with only MacrotypeData the wait is still
    // open.
    auto both = NetworkDependencyManager::WaitForDependencies({NetworkDependencyType::MacrotypeData, NetworkDependencyType::PluginData});
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
    Run(1s);
    EXPECT_FALSE(both.IsDone());
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PluginData);
    Run(1s);
    ASSERT_TRUE(both.IsDone());
    EXPECT_TRUE(both.Result());
    // The data is already there, so the result can be read at once, without a frame.
    EXPECT_TRUE(NetworkDependencyManager::WaitForDependency(NetworkDependencyType::PluginData).Result());

    // The limit counts from the start of this wait, not from the start of the test: two seconds
    // have already passed, and it still ends only after five more, with false as its result.
    auto never = NetworkDependencyManager::WaitForDependency(NetworkDependencyType::UrlOpenPluginData);
    Run(4s);
    EXPECT_FALSE(never.IsDone());
    Run(1s);
    ASSERT_TRUE(never.IsDone());
    EXPECT_FALSE(never.Result());
    EXPECT_EQ(ErrorLines("Error: Dependencies UrlOpenPluginData did not load within 5000 milliseconds."), 1);
}

TEST_F(NetworkDependencyManagerTest, ConnectingToAnotherDesktopForgetsWhatWasLoaded)
{
    NetworkDependencyManager::OnConnectingToDesktop("desk-a");
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
    // The same desktop again keeps what is loaded; only a different id, as below, clears it.
    NetworkDependencyManager::OnConnectingToDesktop("desk-a");
    EXPECT_TRUE(NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::MacrotypeData));

    bool ran = false;
    NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::PresetData, [&] { ran = true; });
    NetworkDependencyManager::OnConnectingToDesktop("desk-b");
    EXPECT_FALSE(NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::MacrotypeData));
    // Callbacks still waiting are served by the new desktop's data.
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PresetData);
    EXPECT_TRUE(ran);
}

} // namespace
