/*
 * Checks the tweens made by the static factory: their timing, play styles, callbacks, killing, and
 * waiting for several at once. The factory starts a tween and returns a shared handle, through
 * which a test attaches callbacks, kills the tween or asks whether it has completed. Scene frames
 * move the value on, so a tween with a positive duration changes nothing until Run or a harness
 * step. Callbacks capture locals by reference, so those locals must live as long as the callback
 * can run.
 */
#include "KitScene.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/TweenHelper.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace TweenEngineTest {
namespace {

using PVA::GUI::TweenerPlayStyle;
using Factory = PVA::GUI::TweenHandlerStaticFactory;

// Members are initialised in declaration order, so image_ has to stay above rect_, which is taken
// from it.
class TweenEngine : public ThemeTests::KitScene {
protected:
    engine::Image& image_ = ImageOn("Image");
    engine::RectTransform& rect_ = image_.Transform();
};

TEST_F(TweenEngine, AOnceTweenRunsLinearlyFromTheNextFrameAndEndsExactlyOnTheTarget)
{
    image_.SetAlpha(0);
    auto tween = Factory::TweenAlpha(image_, 1, 0.1f, TweenerPlayStyle::Once);
    int completed = 0;
    tween->OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(image_.Alpha(), 0);
    Run(0.05);
    EXPECT_NEAR(image_.Alpha(), 0.5f, 1e-4);
    // One frame of 500 ms is far longer than the 0.05 seconds left. The value must stop at 1 and
    // not be carried beyond it.
    harness_.Step(1, std::chrono::milliseconds(500)); // overshoots the end
    EXPECT_FLOAT_EQ(image_.Alpha(), 1);
    EXPECT_TRUE(tween->Completed());
    // Further frames after the end must not run the completion callback again.
    Run(0.1);
    EXPECT_EQ(completed, 1);
}

// The duration covers both ways: of 0.3 seconds, 0.15 go to the target and 0.15 back. Reaching the
// target is therefore not yet completion.
TEST_F(TweenEngine, APingPongReachesTheTargetAtHalfTimeAndCompletesBackAtTheStart)
{
    rect_.SetAnchoredPosition({0, 0});
    auto tween = Factory::TweenMoveAnchored2D(rect_, {30, 60}, 0.3f, TweenerPlayStyle::PingPong);
    Run(0.15);
    EXPECT_NEAR(rect_.AnchoredPosition().x, 30, 1e-3);
    EXPECT_NEAR(rect_.AnchoredPosition().y, 60, 1e-3);
    EXPECT_FALSE(tween->Completed());
    Run(0.16);
    EXPECT_NEAR(rect_.AnchoredPosition().x, 0, 1e-3);
    EXPECT_TRUE(tween->Completed());
}

// Zero and negative durations end inside the call; callbacks attached afterwards still run.
TEST_F(TweenEngine, AnInstantTweenEndsInTheCallAndStillRunsTheCallbacksAttachedAfterIt)
{
    struct Case {
        float duration;
        TweenerPlayStyle style;
        float expected;
    };
    // A negative duration counts as zero. Once ends on the target, 0.25, while PingPong ends where
    // it began, 1.0.
    for (const Case c : {Case{0, TweenerPlayStyle::Once, 0.25f}, Case{-1, TweenerPlayStyle::Once, 0.25f},
                         Case{0, TweenerPlayStyle::PingPong, 1.0f}}) {
        image_.SetAlpha(1);
        bool completed = false;
        auto tween = Factory::TweenAlpha(image_, 0.25f, c.duration, c.style);
        EXPECT_FLOAT_EQ(image_.Alpha(), c.expected) << c.duration;
        // The tween is already over, so OnComplete runs the callback inside this very call.
        tween->OnComplete([&] { completed = true; });
        EXPECT_TRUE(completed) << c.duration;
    }
    EXPECT_EQ(tweens_.PlayingCount(), 0);
}

TEST_F(TweenEngine, KillingStopsWhereItIsOrResetsAndASecondKillDoesNothing)
{
    rect_.SetSizeDelta({100, 100});
    auto keep = Factory::TweenSizeDelta2D(rect_, {200, 300}, 0.2f, TweenerPlayStyle::Once);
    Run(0.1);
    int kills = 0;
    bool completed = false;
    keep->OnKill([&] { ++kills; }).OnComplete([&] { completed = true; });
    // Halfway from 100 to 200 the width is 150, and from 100 to 300 the height is 200. Kill(false)
    // leaves both there.
    keep->Kill(false);
    EXPECT_NEAR(rect_.SizeDelta().x, 150, 1e-3);
    // The tween is already dead, so even a kill that asks for a reset changes nothing and doesn't
    // run the kill callback again.
    keep->Kill(true);
    EXPECT_NEAR(rect_.SizeDelta().x, 150, 1e-3);
    Run(0.3);
    EXPECT_NEAR(rect_.SizeDelta().y, 200, 1e-3);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(completed);

    // The odd z of 5 shows that a 2D scale tween, and the reset after it, touch x and y only.
    rect_.SetLocalScale({1, 1, 5});
    auto reset = Factory::TweenScale2D(rect_, {3, 3}, 0.2f, TweenerPlayStyle::Once);
    Run(0.1);
    reset->Kill(true);
    EXPECT_FLOAT_EQ(rect_.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(rect_.LocalScale().z, 5);
}

TEST_F(TweenEngine, KillAfterCompletionRunsTheKillCallbacksAndResetRestoresTheStart)
{
    rect_.SetLocalPosition({10, 20, 7});
    auto tween = Factory::TweenMove2D(rect_, {50, 60}, 0.05f, TweenerPlayStyle::Once);
    EXPECT_FLOAT_EQ(rect_.LocalPosition().z, 7);
    Run(0.06);
    EXPECT_FLOAT_EQ(rect_.LocalPosition().x, 50);
    // Unlike the 2D scale, the 2D move writes z as 0 once it runs. Creating the tween alone left
    // it at 7.
    EXPECT_FLOAT_EQ(rect_.LocalPosition().z, 0);
    bool killed = false;
    tween->OnKill([&] { killed = true; });
    // Completion doesn't use up the kill: the callback still runs, and the reset brings x and y
    // back from 50 and 60 to 10 and 20.
    tween->Kill(true);
    EXPECT_TRUE(killed);
    EXPECT_FLOAT_EQ(rect_.LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(rect_.LocalPosition().y, 20);
}

TEST_F(TweenEngine, ADestroyedTargetIsNoLongerWrittenButItsTweenStillCompletesOnTime)
{
    auto& other = ImageOn("Other");
    auto tween = Factory::TweenAlpha(other, 0, 0.1f, TweenerPlayStyle::Once);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    // The tween keeps its own time after the target is gone, so code waiting for its completion
    // isn't left hanging.
    harness_.GetScene().Destroy(other.Owner());
    Run(0.2);
    EXPECT_TRUE(completed);
    tween->Kill(true); // writes nothing into the destroyed graphic
}

TEST_F(TweenEngine, IdsCountUpAndAnUnknownPlayStyleRegistersNothing)
{
    auto first = Factory::TweenAlpha(image_, 0, 1, TweenerPlayStyle::Once);
    auto second = Factory::TweenAlpha(image_, 0, 1, TweenerPlayStyle::Once);
    EXPECT_EQ(second->Id(), first->Id() + 1);
    const int playing = tweens_.PlayingCount();
    try {
        // The style is checked before anything is registered, so the playing count stays the same
        // after the exception.
        Factory::TweenAlpha(image_, 0, 1, static_cast<TweenerPlayStyle>(7));
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Tween play-style \"7\" is not implemented!");
    }
    EXPECT_EQ(tweens_.PlayingCount(), playing);
}

TEST_F(TweenEngine, WhenAllCallsBackOnceAfterTheLastTweenEndsOrIsKilled)
{
    int calls = 0;
    // An empty list never calls back: calls is still 0 further down.
    PVA::GUI::TweenHelper::WhenAll({}, [&] { ++calls; });

    auto a = Factory::TweenAlpha(image_, 0, 0.1f, TweenerPlayStyle::Once);
    auto b = Factory::TweenSizeDelta2D(rect_, {1, 1}, 0.2f, TweenerPlayStyle::Once);
    PVA::GUI::TweenHelper::WhenAll({a, b}, [&] { ++calls; });
    // A kill counts as an end, but b is still running, so the callback has to wait for it.
    a->Kill(false);
    EXPECT_EQ(calls, 0);
    Run(0.3);
    EXPECT_EQ(calls, 1);
    b->Kill(true); // completed, then killed: counts once
    EXPECT_EQ(calls, 1);

    // Tweens that ended before the wait was made count at once.
    auto c = Factory::TweenAlpha(image_, 1, 0, TweenerPlayStyle::Once);
    auto d = Factory::TweenAlpha(image_, 1, 0, TweenerPlayStyle::Once);
    PVA::GUI::TweenHelper::WhenAll({c, d}, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenEngine, ATweenStartedFromACompletionCallbackRunsOnTheFollowingFrames)
{
    image_.SetAlpha(0);
    // Declared outside the callback so that the second tween's handle outlives it and can be
    // checked below.
    std::shared_ptr<PVA::GUI::ITweenRemoteControl> second;
    auto first = Factory::TweenAlpha(image_, 1, 0.05f, TweenerPlayStyle::Once);
    first->OnComplete([&] { second = Factory::TweenAlpha(image_, 0, 0.05f, TweenerPlayStyle::Once); });
    Run(0.06);
    ASSERT_TRUE(second);
    // The second tween was started in the frame that completed the first, and it takes no step in
    // that frame, so alpha is still exactly 1.
    EXPECT_FLOAT_EQ(image_.Alpha(), 1);
    Run(0.06);
    EXPECT_FLOAT_EQ(image_.Alpha(), 0);
    EXPECT_TRUE(second->Completed());
}

} // namespace
} // namespace TweenEngineTest
