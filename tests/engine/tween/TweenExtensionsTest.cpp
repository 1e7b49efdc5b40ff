/*
 * Runs tweens on a scene harness whose time moves in chosen steps, and reads the target's values
 * part-way and at the end. TweenExtensions creates each tween on a manager tied to the harness's
 * scheduler, so a test starts its tweens first and then calls Seconds to advance them. Most checks
 * fall at a simple fraction of a one-second tween, where the expected value can be worked out by
 * hand.
 */
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "engine/scene/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::Ease;
using engine::TweenExtensions;

class TweenExtensionsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the manager and the box already exist at this
    // first step.
    TweenExtensionsTest() { harness.Step(); }

    void Seconds(double s)
    {
        harness.Step(1, std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(s)));
    }

    // Must stay the first member: the manager and the box are initialised from it, and it has to
    // outlive the manager.
    engine::SceneHarness harness;
    engine::TweenManager tweens{harness.GetScheduler()};
    engine::SceneObject& box = harness.GetScene().CreateObject("box", &harness.RootCanvas());
};

TEST_F(TweenExtensionsTest, TransformValues)
{
    auto& rt = box.Transform();
    rt.SetAnchoredPosition({10, 20});
    rt.SetSizeDelta({0, 0});
    TweenExtensions::AnchoredPosition(tweens, rt, {30, 40}, 1.0)->SetEase(Ease::Linear);
    TweenExtensions::SizeDelta(tweens, rt, {200, 100}, 1.0)->SetEase(Ease::InOutQuad);
    TweenExtensions::LocalScale(tweens, rt, {0.2f, 0.2f, 1}, 1.0)->SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(rt.AnchoredPosition().x, 20, 1e-3f);
    EXPECT_NEAR(rt.AnchoredPosition().y, 30, 1e-3f);
    // InOutQuad is symmetric, so at half time it is also halfway: 100 of 200.
    EXPECT_NEAR(rt.SizeDelta().x, 100, 1e-3f);
    EXPECT_NEAR(rt.LocalScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(rt.LocalScale().z, 1.0f, 1e-6f);
}

TEST_F(TweenExtensionsTest, AxisTweensLeaveTheOtherAxis)
{
    auto& rt = box.Transform();
    rt.SetAnchoredPosition({0, 5});
    TweenExtensions::AnchoredPositionX(tweens, rt, 100, 0.2)->SetEase(Ease::Linear);
    Seconds(0.1);
    // Changes y while the x tween is running; a tween that wrote back the whole starting vector
    // would return it to 5.
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, 9});
    Seconds(0.1);
    EXPECT_EQ(rt.AnchoredPosition(), (engine::Vector2{100, 9}));
}

TEST_F(TweenExtensionsTest, RotationModes)
{
    auto& rt = box.Transform();
    rt.SetLocalRotation(350);
    TweenExtensions::LocalRotation(tweens, rt, 10, 1.0)->SetEase(Ease::Linear);
    Seconds(0.5);
    // The angle is not wrapped at 360: the tween heads for 370, so halfway reads 360 rather than
    // 0.
    EXPECT_NEAR(rt.LocalRotation(), 360, 1e-3f) << "the short way is 20 degrees forward";
    Seconds(0.5);

    rt.SetLocalRotation(0);
    // By the short way, 0 to -360 would be no movement at all; this mode keeps the full turn.
    auto spin = TweenExtensions::LocalRotation(tweens, rt, -360, 1.0, engine::RotateMode::FastBeyond360);
    spin->SetEase(Ease::Linear).SetLoops(-1);
    Seconds(0.5);
    EXPECT_NEAR(rt.LocalRotation(), -180, 1e-3f);
    Seconds(1.0);
    // At 1.5 s the second loop is half done. Turns that added up would read -540.
    EXPECT_NEAR(rt.LocalRotation(), -180, 1e-3f) << "restarts every turn";
    EXPECT_TRUE(spin->IsPlaying());
}

TEST_F(TweenExtensionsTest, GraphicColourAndAlpha)
{
    auto& image = box.AddComponent<engine::Image>();
    image.SetColor({1, 0, 0, 1});
    TweenExtensions::Color(tweens, image, {0, 0, 1, 1}, 1.0)->SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_NEAR(image.GetColor().r, 0.75f, 1e-4f);
    EXPECT_NEAR(image.GetColor().b, 0.25f, 1e-4f);
    // Killed without completing, so the colour stays where it was at a quarter of the way, red
    // 0.75.
    tweens.Kill(image);
    TweenExtensions::Alpha(tweens, image, 0, 1.0)->SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(image.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image.GetColor().r, 0.75f, 1e-4f) << "the killed colour tween no longer writes";
}

TEST_F(TweenExtensionsTest, KillByTargetAndDestroyedTargets)
{
    auto& rt = box.Transform();
    auto move = TweenExtensions::AnchoredPosition(tweens, rt, {100, 0}, 1.0);
    auto size = TweenExtensions::SizeDelta(tweens, rt, {100, 0}, 1.0);
    EXPECT_TRUE(tweens.IsTweening(box));
    // Killing by the object reaches both tweens made on its transform, and true moves them to
    // their end values first.
    EXPECT_EQ(tweens.Kill(box, true), 2);
    EXPECT_EQ(rt.AnchoredPosition(), (engine::Vector2{100, 0}));
    EXPECT_FALSE(tweens.IsTweening(box));

    int completed = 0;
    TweenExtensions::AnchoredPosition(tweens, rt, {0, 0}, 1.0)->OnComplete([&] { ++completed; });
    harness.GetScene().Destroy(box);
    Seconds(0.5);
    // The steps add up to 1.5 s, past the tween's one second, so a surviving tween would have
    // completed by now.
    Seconds(1.0);
    EXPECT_EQ(completed, 0) << "a tween of a destroyed object stops silently";
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

} // namespace
