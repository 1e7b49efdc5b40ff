/*
 * Checks the scheduler's frame: the order of its steps, when newly added actions first run, timers
 * on scaled and unscaled time, cancellation, failing actions and posts from other threads. Most
 * tests register actions that append to a list, move the manual clock and run frames, then compare
 * the list. The fixture has run frame 1 at time 0, so the first Frame call of a test is frame 2. A
 * Subscription has to be kept while its action is wanted, since destroying it cancels the action.
 */
#include "LoopFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace engine::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using SchedulerTest = LoopFixture;

TEST_F(SchedulerTest, OneFrameRunsItsStepsInOrder)
{
    // The registrations come in exactly the reverse of the expected order, so the log can match
    // only if the frame's steps decide.
    Subscription eof = scheduler.AtEndOfFrame([&] { log.push_back("end of frame"); });
    Subscription update = scheduler.OnUpdate([&] { log.push_back("update"); });
    Subscription next = scheduler.NextFrame([&] { log.push_back("next frame"); });
    Subscription timer = scheduler.After(0ms, [&] { log.push_back("timer"); });
    scheduler.Post([&] { log.push_back("posted"); });
    Frame();
    EXPECT_THAT(log, ElementsAre("posted", "timer", "next frame", "update", "end of frame"));
}

TEST_F(SchedulerTest, ActionsAddedByTheirOwnStepWaitForTheNextFrame)
{
    // Also holds the subscriptions made inside the callbacks; as locals there they would cancel
    // their actions as soon as the callback returned.
    std::vector<Subscription> keep;
    keep.push_back(scheduler.NextFrame([&] {
        log.push_back("next " + std::to_string(scheduler.FrameCount()));
        keep.push_back(scheduler.NextFrame([&] { log.push_back("nested next " + std::to_string(scheduler.FrameCount())); }));
    }));
    keep.push_back(scheduler.OnUpdate([&] {
        // Without this check one more update would be added each frame. The one added in frame 2
        // logs for the first time in frame 3.
        if (scheduler.FrameCount() == 2) {
            keep.push_back(scheduler.OnUpdate([&] { log.push_back("added update " + std::to_string(scheduler.FrameCount())); }));
        }
    }));
    keep.push_back(scheduler.AtEndOfFrame([&] {
        log.push_back("eof " + std::to_string(scheduler.FrameCount()));
        keep.push_back(scheduler.AtEndOfFrame([&] { log.push_back("nested eof " + std::to_string(scheduler.FrameCount())); }));
    }));
    // A timer's step comes before the next-frame step: what it schedules for "this frame" still runs.
    keep.push_back(scheduler.After(0ms, [&] {
        keep.push_back(scheduler.AfterFrames(0, [&] { log.push_back("same frame " + std::to_string(scheduler.FrameCount())); }));
    }));
    Frame();
    Frame();
    EXPECT_THAT(log, ElementsAre("next 2", "same frame 2", "eof 2", "nested next 3", "added update 3", "nested eof 3"));
}

TEST_F(SchedulerTest, AfterFramesCountsFrames)
{
    // Registered after frame 1, so three frames on is frame 4. The loop goes on to frame 6 to show
    // that the action runs once.
    Subscription s = scheduler.AfterFrames(3, [&] { log.push_back("at " + std::to_string(scheduler.FrameCount())); });
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_THAT(log, ElementsAre("at 4"));
}

TEST_F(SchedulerTest, TimersFollowScaledOrUnscaledTime)
{
    struct Case {
        const char* what;
        TimeKind kind;
        double scale;
        bool fired;
    };
    // The 150 ms of clock time become 150, 0 and 75 ms of scaled time at scales 1, 0 and 0.5, so
    // of the scaled timers just the first reaches its 100 ms.
    const std::vector<Case> cases = {
        {"scaled, running", TimeKind::Scaled, 1.0, true},
        {"scaled, paused", TimeKind::Scaled, 0.0, false},
        {"scaled, half speed", TimeKind::Scaled, 0.5, false},
        {"unscaled, paused", TimeKind::Unscaled, 0.0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A clock and scheduler per case, so that no time scale or pending timer carries over into
        // the next one.
        ManualClock caseClock;
        Scheduler caseScheduler(caseClock);
        caseScheduler.RunFrame();
        caseScheduler.SetTimeScale(test.scale);
        bool fired = false;
        Subscription timer = caseScheduler.After(100ms, [&] { fired = true; }, test.kind);
        for (int i = 0; i < 10; ++i) { // 150 ms of clock time
            caseClock.Advance(15ms);
            caseScheduler.RunFrame();
        }
        EXPECT_EQ(fired, test.fired);
    }
}

TEST_F(SchedulerTest, ScaledTimeStopsWhilePausedAndResumes)
{
    int fired = 0;
    Subscription timer = scheduler.After(100ms, [&] { ++fired; });
    Frame(60ms);
    scheduler.SetTimeScale(0.0);
    // The timer keeps the 60 ms it has already counted; the pause adds 500 ms to unscaled time and
    // nothing to scaled time.
    Frame(500ms);
    EXPECT_EQ(scheduler.DeltaTime(), 0ms);
    EXPECT_EQ(scheduler.UnscaledDeltaTime(), 500ms);
    EXPECT_EQ(fired, 0);
    scheduler.SetTimeScale(1.0);
    // 60 + 30 = 90 ms is still short. The next 10 ms land exactly on 100, which already counts as
    // due.
    Frame(30ms);
    EXPECT_EQ(fired, 0);
    Frame(10ms);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scheduler.Time(), 100ms);
    EXPECT_EQ(scheduler.UnscaledTime(), 600ms);
    EXPECT_THROW(scheduler.SetTimeScale(-1.0), std::invalid_argument);
}

TEST_F(SchedulerTest, RepeatingTimerRunsOncePerFrameAndKeepsItsPhase)
{
    std::vector<long long> at;
    Subscription every = scheduler.Every(100ms, [&] {
        at.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(scheduler.Time()).count());
    });
    Frame(350ms); // three intervals missed: one run, no burst
    // At 360 ms nothing is due: the next run belongs to 400, counted from the start in steps of
    // 100, and not to 450, counted from the late run at 350.
    Frame(10ms);
    Frame(40ms); // 400 ms: the phase is kept
    Frame(100ms);
    every.Dispose();
    Frame(100ms);
    EXPECT_THAT(at, ElementsAre(350, 400, 500));
}

TEST_F(SchedulerTest, DueTimersRunMostOverdueFirst)
{
    Subscription late = scheduler.After(50ms, [&] { log.push_back("50"); });
    Subscription early = scheduler.After(20ms, [&] { log.push_back("20"); });
    Subscription unscaled = scheduler.After(30ms, [&] { log.push_back("30 unscaled"); }, TimeKind::Unscaled);
    // The timers are overdue by 10, 40 and 30 ms in order of registration. At scale 1 both kinds
    // of time agree, so they share one order.
    Frame(60ms);
    EXPECT_THAT(log, ElementsAre("20", "30 unscaled", "50"));
}

TEST_F(SchedulerTest, CancelledActionsNeverRun)
{
    // Declared ahead of `first`, whose callback captures it by reference, and filled in
    // afterwards. Both actions are due in the same step, so the cancellation has to work while
    // that step is already running.
    Subscription second;
    Subscription first = scheduler.NextFrame([&] {
        log.push_back("first");
        second.Dispose();
    });
    second = scheduler.NextFrame([&] { log.push_back("second"); });
    Subscription timer = scheduler.After(10ms, [&] { log.push_back("timer"); });
    timer.Dispose();
    { Subscription dropped = scheduler.OnUpdate([&] { log.push_back("dropped"); }); }
    Subscription eof = scheduler.EveryEndOfFrame([&] { log.push_back("eof"); });
    Subscription self;
    self = scheduler.OnUpdate([&] {
        log.push_back("self");
        // An action may end its own subscription while it runs; the second frame then logs no
        // further "self".
        self.Dispose();
    });
    Frame(20ms);
    eof.Dispose();
    Frame(20ms);
    EXPECT_THAT(log, ElementsAre("first", "self", "eof"));
}

TEST_F(SchedulerTest, CancellationReleasesTheActionsCaptures)
{
    auto resource = std::make_shared<int>(1);
    std::weak_ptr<int> watch = resource;
    // After the reset below, the lambda's copy is the last owner, so `watch` shows whether the
    // scheduler still holds the action. It has to let go on Dispose, not an hour later when the
    // timer would be due.
    Subscription timer = scheduler.After(1h, [resource] { (void)resource; });
    resource.reset();
    EXPECT_FALSE(watch.expired());
    timer.Dispose();
    EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerTest, FailingActionIsReportedAndTheFrameGoesOn)
{
    Subscription bad = scheduler.NextFrame([] { throw std::runtime_error("boom"); });
    Subscription good = scheduler.NextFrame([&] { log.push_back("good"); });
    scheduler.Post([] { throw std::runtime_error("posted boom"); });
    Frame();
    EXPECT_THAT(log, ElementsAre("good"));
    // The posted error comes first although it was posted last, because posted actions run before
    // the next-frame step.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("posted boom"));
    EXPECT_THAT(errors[1], HasSubstr("boom"));
}

TEST_F(SchedulerTest, PostFromOtherThreadsRunsOnTheMainThreadInOrder)
{
    constexpr int threads = 4;
    constexpr int perThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(threads);
    std::atomic<int> finished{0};
    bool offMainThread = false;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // `t` and `i` are copied because the post may run after the loop has moved on. The
                // shared results need no lock as long as posts run on the main thread, which is
                // what the test checks.
                scheduler.Post([&, t, i] {
                    offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
                    seen[t].push_back(i);
                });
            }
            finished.fetch_add(1);
        });
    }
    // Frames run while the threads are still posting, so adding to the queue and emptying it
    // overlap.
    while (finished.load() < threads) {
        Frame();
    }
    for (auto& poster : posters) {
        poster.join();
    }
    // The last posts may have come in after the loop's final frame took its share; with the
    // threads joined, one more frame runs the rest.
    Frame();
    EXPECT_FALSE(offMainThread);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(perThread));
        // Order is promised per posting thread; posts of different threads may interleave.
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
    }
}

TEST_F(SchedulerTest, CurrentIsClearedWhenTheSchedulerGoes)
{
    {
        ManualClock other;
        Scheduler temporary(other);
        // Takes the place of the fixture's scheduler. When `temporary` is destroyed, the current
        // one becomes null; the earlier one is not put back.
        Scheduler::SetCurrent(&temporary);
        EXPECT_EQ(Scheduler::Current(), &temporary);
    }
    EXPECT_EQ(Scheduler::Current(), nullptr);
}

} // namespace
} // namespace engine::test
