/*
 * Runs coroutine tasks on the current scheduler and checks in which frame awaits resume, how
 * values, exceptions and cancellations reach whoever awaits or reads a task, and what becomes of a
 * task without a handle. A task runs at once up to its first await that has to wait; from there a
 * frame or a cancellation moves it on. A failure that nobody reads ends up in the fixture's error
 * list, while a cancellation does not.
 */
#include "LoopFixture.h"

#include "engine/loop/Awaitables.h"
#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace engine::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TaskTest = LoopFixture;

// Sets a flag when destroyed, to see that a task's locals are cleaned up.
struct Marker {
    // A reference, so the flag has to outlive the coroutine that holds the marker.
    bool& destroyed;
    ~Marker() { destroyed = true; }
};

// Logs the frame in which each await resumes. Started in frame 1, it goes on in frame 2, then
// three frames later in 5, and the end-of-frame await still resumes in 5 because that step is yet
// to come. The coroutine stores its parameters as references, so log and scheduler must outlive
// it.
Task<> Steps(std::vector<std::string>& log, Scheduler& scheduler)
{
    log.push_back("start " + std::to_string(scheduler.FrameCount()));
    co_await NextFrame();
    log.push_back("next " + std::to_string(scheduler.FrameCount()));
    co_await Frames(3);
    log.push_back("frames " + std::to_string(scheduler.FrameCount()));
    co_await EndOfFrame();
    log.push_back("end of frame " + std::to_string(scheduler.FrameCount()));
}

TEST_F(TaskTest, FrameAwaitsResumeInTheRightFrames)
{
    Task<> task = Steps(log, scheduler);
    EXPECT_THAT(log, ElementsAre("start 1")); // runs at once up to the first await
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_TRUE(task.IsDone());
    EXPECT_THAT(log, ElementsAre("start 1", "next 2", "frames 5", "end of frame 5"));
}

Task<int> DelayedValue(Duration delay, TimeKind kind, int value)
{
    co_await Delay(delay, kind);
    co_return value;
}

TEST_F(TaskTest, DelaysFollowTheirTime)
{
    scheduler.SetTimeScale(0.0);
    Task<int> scaled = DelayedValue(100ms, TimeKind::Scaled, 1);
    Task<int> unscaled = DelayedValue(100ms, TimeKind::Unscaled, 2);
    // While time is paused this frame completes just the unscaled delay; the scaled one begins to
    // count once the scale is back at 1.
    Frame(100ms);
    EXPECT_FALSE(scaled.IsDone());
    ASSERT_TRUE(unscaled.IsDone());
    EXPECT_EQ(unscaled.Result(), 2);
    scheduler.SetTimeScale(1.0);
    Frame(100ms);
    ASSERT_TRUE(scaled.IsDone());
    EXPECT_EQ(scaled.Result(), 1);
}

TEST_F(TaskTest, WaitUntilChecksEveryFrameAndAtOnce)
{
    int counter = 0;
    // Subscribed before the waits start. The third update comes in frame 4, and the condition is
    // checked after it in that same frame, hence the result 4.
    Subscription count = scheduler.OnUpdate([&] { ++counter; });
    // A coroutine lambda reaches its captures through the closure object, so `wait` has to live as
    // long as the tasks it starts.
    auto wait = [&](int target) -> Task<std::int64_t> {
        co_await WaitUntil([&counter, target] { return counter >= target; });
        co_return scheduler.FrameCount();
    };
    Task<std::int64_t> now = wait(0);
    Task<std::int64_t> later = wait(3);
    // 0 >= 0 holds at the start, so this task finishes without any frame.
    EXPECT_TRUE(now.IsDone());
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.Result(), 4);
}

Task<int> Fails()
{
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

Task<std::string> AwaitsOthers()
{
    const int value = co_await DelayedValue(10ms, TimeKind::Scaled, 21);
    try {
        co_await Fails();
    } catch (const std::runtime_error& error) {
        // The exception thrown inside the awaited task comes out of the co_await. Catching it here
        // counts as reading the failure, so it is not reported as unhandled as well. The text
        // begins with 21 * 2 = 42.
        co_return std::to_string(value * 2) + " " + error.what();
    }
    co_return "not reached";
}

TEST_F(TaskTest, AwaitingATaskGivesItsValueOrItsException)
{
    Task<std::string> task = AwaitsOthers();
    // The cap of three frames lets a task that never finishes fail the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 3 && !task.IsDone(); ++i) {
        Frame(10ms);
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "42 task failed");
    EXPECT_TRUE(errors.empty());
}

TEST_F(TaskTest, FireAndForgetKeepsRunningAndReportsItsFailure)
{
    bool ran = false;
    // The flag is a parameter and not a capture: the closure is a temporary that is gone at the
    // end of this statement, while the coroutine is still suspended and would read captures
    // through it. The returned handle is dropped at once too, yet the task runs on.
    [](bool& ran) -> Task<> {
        co_await NextFrame();
        ran = true;
        throw std::runtime_error("nobody awaits this");
    }(ran);
    Frame();
    EXPECT_TRUE(ran);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("nobody awaits this"));
}

TEST_F(TaskTest, UnreadFailureIsReportedWhenTheLastHandleGoes)
{
    {
        Task<int> failed = Fails();
        Frame();
        EXPECT_TRUE(failed.IsDone());
        // The failure is held back while a handle exists, since Result could still be called. It
        // is reported when `failed` goes at the closing brace.
        EXPECT_TRUE(errors.empty());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("task failed"));
}

// Both awaits take the token, so a cancellation ends the coroutine at whichever one it is waiting
// on. Its locals are destroyed then, which `marker` makes visible.
Task<> Cancellable(CancellationToken token, std::vector<std::string>& log, bool& localDestroyed)
{
    Marker marker{localDestroyed};
    log.push_back("before");
    co_await Delay(1s, token);
    log.push_back("after delay");
    co_await NextFrame(token);
    log.push_back("after next frame");
}

TEST_F(TaskTest, CancelledTaskEndsAtItsAwaitAndRunsNoFurtherCode)
{
    CancellationSource source;
    bool destroyed = false;
    Task<> task = Cancellable(source.Token(), log, destroyed);
    Frame(100ms);
    // The task ends within this call; no frame runs before the checks below.
    source.Cancel("user left");
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(destroyed);
    try {
        task.Result();
        ADD_FAILURE() << "no TaskCancelled";
    } catch (const TaskCancelled& cancelled) {
        EXPECT_EQ(cancelled.Reason(), "user left");
    }
    // Goes well past the one-second delay, so a timer left behind by the cancelled await would
    // show in the log.
    Frame(2s);
    Frame(2s);
    EXPECT_THAT(log, ElementsAre("before"));
    EXPECT_TRUE(errors.empty()); // a cancellation is not a failure
}

TEST_F(TaskTest, AlreadyCancelledTokenEndsTheTaskAtItsFirstAwait)
{
    CancellationSource source;
    source.Cancel();
    bool destroyed = false;
    Task<> task = Cancellable(source.Token(), log, destroyed);
    EXPECT_TRUE(task.IsDone());
    // The body still runs up to its first await, which is where the token is looked at.
    EXPECT_THAT(log, ElementsAre("before"));
}

TEST_F(TaskTest, CancelAfterCancelsOnTheScheduler)
{
    CancellationSource source;
    source.CancelAfter(50ms);
    bool destroyed = false;
    Task<> task = Cancellable(source.Token(), log, destroyed);
    Frame(40ms);
    EXPECT_FALSE(task.IsDone());
    // 40 + 10 ms reaches the 50 ms limit exactly, long before the task's own delay of one second.
    Frame(10ms);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(source.Token().Reason(), "timed out");
}

TEST_F(TaskTest, CancellationCallbacksRunInOrderOnceWithTheReason)
{
    CancellationSource source;
    CancellationToken token = source.Token();
    Subscription a = token.Register([&](const std::string& reason) { log.push_back("a " + reason); });
    Subscription b = token.Register([&](const std::string&) { log.push_back("b"); });
    Subscription c = token.Register([](const std::string&) { throw std::runtime_error("callback failed"); });
    Subscription d = token.Register([&](const std::string&) { log.push_back("d"); });
    // `b` is gone before the cancellation and leaves no entry. `c` throws, yet `d` still runs and
    // the exception goes to the error list.
    b.Dispose();
    source.Cancel("why");
    source.Cancel("again");
    // Registering on a cancelled token calls back at once. It gets "why", as the second Cancel
    // changed nothing.
    Subscription late = token.Register([&](const std::string& reason) { log.push_back("late " + reason); });
    EXPECT_THAT(log, ElementsAre("a why", "d", "late why"));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
}

TEST(TaskLifetimeTest, SchedulerDestroysSuspendedTasks)
{
    // Both flags live outside the block because the marker writes to one of them while the
    // scheduler is being destroyed.
    bool destroyed = false;
    bool resumed = false;
    {
        ManualClock clock;
        Scheduler scheduler(clock);
        Scheduler::SetCurrent(&scheduler);
        [](bool& destroyed, bool& resumed) -> Task<> {
            Marker marker{destroyed};
            co_await Delay(1h);
            resumed = true;
        }(destroyed, resumed);
        scheduler.RunFrame();
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Scheduler::Current(), nullptr);
}

TEST(TaskLifetimeTest, TaskNeedsACurrentScheduler)
{
    Scheduler::SetCurrent(nullptr);
    auto start = []() -> Task<> { co_return; };
    // The call itself throws, before there is a task whose Result could be read.
    EXPECT_THROW(start(), std::logic_error);
}

} // namespace
} // namespace engine::test
