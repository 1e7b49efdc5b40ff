/*
 * These tests drive tweens through a manual clock, so each value can be worked out by hand instead
 * of depending on real time. The fixture joins clock, scheduler and tween manager: a step advances
 * the clock, runs one scheduler frame, and the manager's pass in that frame writes the eased value
 * through the tween's setter. A separate table test checks the easing curves alone. The rest cover
 * loops, killing, zero durations, time scaling and tweens started from inside callbacks, where the
 * order of work within a frame decides the result.
 */
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/reactive/UnhandledErrors.h"
#include "engine/scene/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using engine::Ease;
using engine::EvaluateEase;
using engine::LoopType;

class TweenTest : public ::testing::Test {
protected:
    // Runs one frame at the clock's starting time, so that the first Frame call in a test counts
    // only its own step.
    TweenTest() { scheduler.RunFrame(); }

    // The clock must move before the frame runs, as the frame measures its step from it. The cast
    // truncates to the clock's tick, so sums of steps are compared with a tolerance wherever a
    // tween is still under way.
    void Frame(double seconds)
    {
        clock.Advance(std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds)));
        scheduler.RunFrame();
    }
    // A float tween writing into `value`.
    std::shared_ptr<engine::ValueTween<float>> FloatTween(float from, float to, double seconds)
    {
        // The setter captures the fixture, so tweens made here must not be stepped after it is
        // gone. All of them share the one `value`; a test that needs two running side by side
        // passes its own setters.
        return tweens.To<float>(from, to, [this](const float& v) { value = v; }, seconds);
    }

    // The order matters: the scheduler takes the clock and the manager takes the scheduler, so
    // each is built after what it uses and destroyed before it.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::TweenManager tweens{scheduler};
    // Lies outside the range of the tweens below, so a test can tell "not yet written" from a
    // written 0.
    float value = -1;
};

TEST(EaseTest, KnownPoints)
{
    // Expected values follow from the curve formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
    // its second half mirrors that: 1 - 0.125 = 0.875 at 0.75. InBounce is OutBounce turned round:
    // 1 - 0.765625 = 0.234375.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        {Ease::InOutCirc, 0.75f, (1 + std::sqrt(0.75f)) / 2},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Walks the enum by number, so it relies on Linear being the first and InOutBounce the last of
    // a gapless run; an ease added after InOutBounce would not be checked. Every curve has to
    // start at 0 and end at 1, or tweens would jump at their ends.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1), 1, 1e-6f) << e;
    }
}

TEST_F(TweenTest, RunsFromTheNextFrameAndCompletesOnce)
{
    int completed = 0;
    auto tween = FloatTween(0, 10, 1.0);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(value, -1) << "nothing is written before the first frame";
    // Linear over one second: a quarter of the way from 0 to 10 per frame, with the very first
    // frame already counting in full.
    for (const float expected : {2.5f, 5.0f, 7.5f}) {
        Frame(0.25);
        EXPECT_NEAR(value, expected, 1e-4f);
        EXPECT_TRUE(tween->IsPlaying());
    }
    // Time is now 0.75 + 0.5 = 1.25 s of a 1 s tween. The comparison is exact because the end
    // value itself must be written, not an interpolation past it or close to it.
    Frame(0.5);
    EXPECT_EQ(value, 10) << "an overshooting frame lands exactly on the end value";
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(completed, 1);
    // A further frame shows that the finished tween has left the manager and cannot complete a
    // second time.
    Frame(0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad)
{
    // The returned pointer is dropped at once, yet the tween runs on: callers need not hold it.
    // Halfway, OutQuad gives 1 - 0.5^2 = 0.75, where a linear tween would give 0.5.
    FloatTween(0, 1, 1.0);
    Frame(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, InfiniteYoyoWithCircularEaseIn)
{
    auto slider = FloatTween(0, 1, 1.0);
    // A loop count of -1 means endless. With Yoyo every second loop runs the same curve backwards,
    // so at t = 1.25 the value is the curve at 1 - 0.25 = 0.75.
    slider->SetEase(Ease::InCirc).SetLoops(-1, LoopType::Yoyo);
    const struct {
        double step;
        float expected;
    } script[] = {
        {0.5, EvaluateEase(Ease::InCirc, 0.5f)},  // t = 0.5, forwards
        {0.5, 1.0f},                              // t = 1, the turn
        {0.25, EvaluateEase(Ease::InCirc, 0.75f)}, // t = 1.25, backwards mirrors the curve
        {0.75, 0.0f},                             // t = 2, back at the start
        {0.25, EvaluateEase(Ease::InCirc, 0.25f)}, // t = 2.25, forwards again
    };
    for (const auto& s : script) {
        Frame(s.step);
        EXPECT_NEAR(value, s.expected, 1e-4f) << "after " << slider->Elapsed();
    }
    // One step spanning a hundred loops must not be mistaken for the end.
    Frame(100);
    EXPECT_TRUE(slider->IsPlaying()) << "an endless tween never completes";
}

TEST_F(TweenTest, FiniteYoyoEndsWhereItStarted)
{
    int completed = 0;
    auto pulse = FloatTween(1.0f, 0.8f, 0.1);
    // Two loops of 0.1 s make one trip out and back, 0.2 s in all or four frames of 0.05 s.
    // Completion belongs to the whole trip, so the turn at 0.8 must not trigger it.
    pulse->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    for (const float expected : {0.9f, 0.8f, 0.9f}) {
        Frame(0.05);
        EXPECT_NEAR(value, expected, 1e-4f);
    }
    EXPECT_EQ(completed, 0);
    Frame(0.05);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBack)
{
    // Without a loop type the loops restart from the beginning. After 1.25 s the second loop is a
    // quarter done, giving 0.25; after 3.25 s all three are over and the value rests on the end,
    // not on the start of a fourth.
    FloatTween(0, 1, 1.0)->SetEase(Ease::Linear).SetLoops(3);
    Frame(1.25);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    Frame(2.0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST_F(TweenTest, KillMidWay)
{
    // Both kinds of kill happen halfway. A plain kill leaves the value at 5 and skips the
    // callback; a completing kill writes the end value 10 and runs the callback once.
    const struct {
        bool complete;
        float expected;
        int callbacks;
    } cases[] = {{false, 5.0f, 0}, {true, 10.0f, 1}};
    for (const auto& c : cases) {
        int completed = 0;
        auto tween = FloatTween(0, 10, 1.0);
        tween->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Frame(0.5);
        tween->Kill(c.complete);
        EXPECT_FALSE(tween->IsPlaying());
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.complete;
        Frame(0.5);
        EXPECT_NEAR(value, c.expected, 1e-4f) << "a killed tween writes no more";
        EXPECT_EQ(completed, c.callbacks);
        // Asks for completion even after a plain kill: a dead tween must neither jump to its end
        // nor call back late.
        tween->Kill(true);
        EXPECT_EQ(completed, c.callbacks) << "killing twice does nothing";
    }
}

TEST_F(TweenTest, CompletingAnEndlessYoyoFinishesTheCurrentLoop)
{
    auto tween = FloatTween(0, 1, 1.0);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // At 1.5 s the backward loop is half done. An endless tween has no final value, so completing
    // it means finishing the loop it is in, and that one ends at 0, not at 1.
    Frame(1.5);
    tween->Kill(true);
    EXPECT_EQ(value, 0.0f) << "the second (backward) loop ends at the start value";
}

TEST_F(TweenTest, ZeroDurationLandsWithinTheFrame)
{
    int completed = 0;
    std::shared_ptr<engine::Tween> instant;
    // Made by an update callback that runs after the manager's own update this frame.
    auto maker = scheduler.OnUpdate([&] {
        // The callback runs in every frame, so the guard keeps it to a single tween; otherwise the
        // later frame would make another and overwrite `value`.
        if (!instant) {
            instant = FloatTween(0, 7, 0);
            instant->OnComplete([&] { ++completed; });
        }
    });
    Frame(0.016);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(instant->IsPlaying());

    value = -1;
    auto between = FloatTween(0, 3, 0);
    // Endless loops of no length would never finish, so a zero duration overrides the loop
    // settings: one write of the end value, then done.
    between->SetLoops(-1, LoopType::Yoyo);
    Frame(0.016);
    EXPECT_EQ(value, 3) << "made between frames, it lands in the next one, endless loops or not";
    EXPECT_FALSE(between->IsPlaying());
}

TEST_F(TweenTest, ScaledTimeStopsWhenPausedUnscaledDoesNot)
{
    float scaled = 0;
    float unscaled = 0;
    tweens.To<float>(0, 1, [&](const float& v) { scaled = v; }, 1.0)->SetEase(Ease::Linear);
    tweens.To<float>(0, 1, [&](const float& v) { unscaled = v; }, 1.0)
        ->SetEase(Ease::Linear)
        .SetTimeKind(engine::TimeKind::Unscaled);
    // Set before the first step, so it applies to both tweens from their start. Only the unscaled
    // one sees the 0.5 s go by.
    scheduler.SetTimeScale(0);
    Frame(0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayStartTweensAndErrorsAreReported)
{
    std::string reported;
    // The handler is global and captures a local by reference, so it has to be removed before the
    // test returns.
    engine::UnhandledErrors::SetHandler([&](std::exception_ptr e, std::string_view) {
        reported = engine::UnhandledErrors::Describe(e);
    });
    float second = 0;
    // The new tween is made before the throw, so the test shows both that it survives the error
    // and that the error reaches the handler instead of leaving the frame.
    FloatTween(0, 1, 0.1)->OnComplete([&] {
        tweens.To<float>(0, 2, [&](const float& v) { second = v; }, 0.1)->SetEase(Ease::Linear);
        throw std::runtime_error("boom");
    });
    // Completes the first tween. The second is born in the middle of this pass and must not take
    // this frame's 0.1 s, which would finish it at once; the next 0.05 s then bring it halfway, to
    // 1.
    Frame(0.1);
    EXPECT_EQ(reported, "boom");
    EXPECT_EQ(second, 0) << "a tween made during the manager's pass starts in the next";
    Frame(0.05);
    EXPECT_NEAR(second, 1.0f, 1e-4f);
    engine::UnhandledErrors::SetHandler(nullptr);
}

// The next-frame callback runs ahead of the manager's pass, so the new tween receives the full
// 0.25 s step: 10 * 0.25 = 2.5.
TEST_F(TweenTest, ATweenMadeEarlierInTheFrameMovesInThatFramesPass)
{
    // As a press handled at the frame's start starts its animation.
    const auto made = scheduler.NextFrame([this] { FloatTween(0, 10, 1.0)->SetEase(Ease::Linear); });
    Frame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

} // namespace
