/*
 * Runs a MainLoop over the fixture's scheduler and checks what ends a run (frame limit, time
 * limit, stop request) and how far the manual clock moves. The fixture has already run one frame,
 * so the scheduler's frame count is one higher than the number the loop returns. The last test
 * uses a SteadyClock instead, which cannot be stepped by hand.
 */
#include "LoopFixture.h"

#include "engine/loop/MainLoop.h"

#include <stdexcept>

namespace engine::test {
namespace {

using namespace std::chrono_literals;
using MainLoopTest = LoopFixture;

TEST_F(MainLoopTest, RunStopsAfterTheFrameLimitAndPacesTheClock)
{
    MainLoop loop(scheduler);
    const Duration start = clock.Now();
    EXPECT_EQ(loop.Run(RunLimits{.frames = 60}), 60);
    EXPECT_EQ(scheduler.FrameCount(), 61);
    EXPECT_EQ(clock.Now() - start, 1s); // 60 frames at 60 per second, without rounding drift
}

TEST_F(MainLoopTest, RunStopsAfterTheTimeLimit)
{
    MainLoop loop(scheduler, 30);
    EXPECT_EQ(loop.Run(RunLimits{.time = 1s}), 30);
}

TEST_F(MainLoopTest, StopFromAFrameEndsTheRunAfterThatFrame)
{
    MainLoop loop(scheduler);
    Subscription stop = scheduler.AfterFrames(5, [&] { loop.Stop(); });
    EXPECT_EQ(loop.Run(), 5);
    // The stop request was used up: a new run goes on until its limit.
    EXPECT_EQ(loop.Run(RunLimits{.frames = 2}), 2);
}

TEST_F(MainLoopTest, RunFramesStepsTheManualClock)
{
    MainLoop loop(scheduler);
    loop.RunFrames(3, 10ms);
    // Three steps of 10 ms; the loop's target frame rate plays no part here.
    EXPECT_EQ(scheduler.Time(), 30ms);
    EXPECT_EQ(scheduler.FrameCount(), 4);
    EXPECT_THROW(loop.SetTargetFrameRate(0), std::invalid_argument);
}

TEST(MainLoopRealClockTest, RunFramesNeedsAManualClock)
{
    SteadyClock clock;
    Scheduler scheduler(clock);
    MainLoop loop(scheduler, 1000);
    EXPECT_THROW(loop.RunFrames(1, 1ms), std::logic_error);
    EXPECT_EQ(loop.Run(RunLimits{.frames = 3}), 3);
}

} // namespace
} // namespace engine::test
