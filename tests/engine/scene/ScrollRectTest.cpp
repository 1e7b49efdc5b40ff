/*
 * Tests a vertical scroll view by driving simulated pointer input and frames through a harness,
 * then reading the content's anchored position. The content is 1000 high in a view of 400, which
 * leaves a scroll range of 600: offset 0 shows the top and 600 the bottom. Tests pick the movement
 * type and inertia they need before dragging, and step the harness where a result depends on a
 * frame having run.
 */
#include "SceneTestSupport.h"

#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace scene_test;
using engine::ScrollRect;
using engine::SceneObject;
using engine::Vector2;

// The view is centred on the canvas, so a press here, or up to 200 units above or below, lands on
// it.
const Vector2 kCentre{540, 960};

// A 400 x 400 vertical scroll view over 1000 units of content that starts at the top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest()
    {
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        // Both anchors lie on the view's top edge and span its width, and the pivot is the
        // content's top centre. Offset 0 therefore aligns the two tops, and a positive y moves the
        // content up to show what is lower down.
        content.Transform().SetAnchorMin({0, 1});
        content.Transform().SetAnchorMax({1, 1});
        content.Transform().SetPivot({0.5f, 1});
        // With stretched anchors the x value is added to the view's width, so 0 makes the content
        // 400 wide. Keeping the 400 given to MakeBox would make it 800.
        content.Transform().SetSizeDelta({0, 1000});
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        // Runs one frame once everything is wired up, so each test starts from a view that has
        // already been updated with its content.
        harness.Step();
    }
    float Y() const { return content.Transform().AnchoredPosition().y; }

    // Members are initialised in declaration order, and each one below uses those above it: the
    // scene comes from the harness, the view from the scene, and the scroll component and content
    // from the view. Reordering them would use references before they are bound.
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    SceneObject& view = MakeBox(scene, "view", &harness.RootCanvas(), {400, 400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = MakeBox(scene, "content", &view, {400, 1000});
};

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdges)
{
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetInertia(false);
    // 310 units in 31 moves is 10 per move. The content is expected to travel 300, one move less
    // than the pointer.
    harness.Drag(kCentre, kCentre + Vector2(0, 310), 31);
    EXPECT_EQ(Y(), 300);
    // Travels 860 units, far more than the 300 left, and ends outside the view, so the clamp alone
    // decides the result.
    harness.Drag(kCentre - Vector2(0, 150), kCentre + Vector2(0, 710), 43);
    EXPECT_EQ(Y(), 600) << "content bottom meets the view bottom";
    // A single drag inside the view covers about 300 of the 600 units, so two reach the top and
    // the third pushes against the edge.
    harness.Drag(kCentre + Vector2(0, 150), kCentre - Vector2(0, 160), 31);
    harness.Drag(kCentre + Vector2(0, 150), kCentre - Vector2(0, 160), 31);
    harness.Drag(kCentre + Vector2(0, 150), kCentre - Vector2(0, 160), 31);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ElasticOverscrollRubberBandsAndSpringsBack)
{
    // Without inertia, only the elastic spring can move the content after release.
    scroll.SetInertia(false);
    // The pointer stays down so that the stretched offset can be read before the spring starts
    // pulling it back.
    harness.DragAndHold(kCentre, kCentre - Vector2(0, 210), 21);
    EXPECT_LT(Y(), -50) << "pulled past the top";
    EXPECT_GT(Y(), -200) << "but less than the finger moved";
    harness.PointerUp(kCentre - Vector2(0, 210));
    harness.Step(60);
    EXPECT_NEAR(Y(), 0, 0.5);
    EXPECT_EQ(scroll.Velocity(), Vector2());
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentMovingAfterRelease)
{
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    harness.Drag(kCentre, kCentre + Vector2(0, 200), 5);
    const float released = Y();
    harness.Step();
    EXPECT_GT(Y(), released);
    EXPECT_GT(scroll.Velocity().y, 0);
    // Must also clear the velocity, or the next five frames would carry the content on.
    scroll.StopMovement();
    const float stopped = Y();
    harness.Step(5);
    EXPECT_EQ(Y(), stopped);

    harness.Drag(kCentre, kCentre + Vector2(0, 100), 2);
    harness.Step(600);
    EXPECT_EQ(scroll.Velocity(), Vector2()) << "friction brings it to rest";
    EXPECT_LE(Y(), 600);
}

TEST_F(ScrollRectTest, NormalisedPositionsReadAndSetTheContentOffset)
{
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1) << "at the top";
    // The vertical value runs from 1 at the top to 0 at the bottom, so the offset is (1 - value) *
    // 600: 0 gives 600 and 0.5 gives 300.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Y(), 600);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Y(), 300);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 0) << "content as wide as the view";

    // At 100 high the content leaves nothing to scroll, so the value can't be a fraction of a
    // range and is expected to be either 0 or 1, depending on the offset.
    content.Transform().SetSizeDelta({0, 100});
    content.Transform().SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0) << "content shorter than the view, at rest";
    content.Transform().SetAnchoredPosition({0, -50});
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1) << "pulled down past the top";
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNormalisedPosition)
{
    std::vector<Vector2> values;
    engine::Subscription sub = scroll.OnValueChanged().Subscribe([&](Vector2 v) { values.push_back(v); });
    harness.Step(3);
    EXPECT_TRUE(values.empty()) << "nothing moved";
    scroll.SetVerticalNormalizedPosition(0.25f);
    harness.Step();
    // One change followed by one frame must give exactly one report, not one for each frame.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0].y, 0.25f);
    sub.Dispose();
    scroll.SetVerticalNormalizedPosition(0.75f);
    harness.Step();
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(ScrollRectTest, WheelScrollMovesByTheSensitivity)
{
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetScrollSensitivity(2);
    // The wheel delta is multiplied by the sensitivity and its sign is reversed: -30 * 2 moves the
    // content up by 60, well inside the range of 600.
    scene.Scroll(kCentre, {0, -30});
    harness.Step();
    EXPECT_EQ(Y(), 60);
}

TEST_F(ScrollRectTest, CopiesScrollTheirOwnContent)
{
    SceneObject& copy = scene.Instantiate(view, &harness.RootCanvas());
    auto* copiedScroll = copy.GetComponent<ScrollRect>();
    ASSERT_NE(copiedScroll, nullptr);
    // The reference must be redirected to the child inside the copy. If it still pointed at the
    // source's content, scrolling the copy would move the original.
    EXPECT_EQ(copiedScroll->Content(), copy.Find("content"));
    EXPECT_EQ(copiedScroll->OnValueChanged().Count(), 0u);
}

} // namespace
