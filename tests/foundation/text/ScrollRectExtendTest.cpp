/*
 * Checks scrolling of a scroll view to one of its children, using a small scene whose sizes give
 * round numbers. The constructor builds view, scroll component and content and hands the tween
 * manager to a static factory; the destructor takes it back. Each test then places children inside
 * the content, calls the static helpers and reads the normalised position, where 1 is the top and
 * 0 the bottom vertically, and 0 is the left end horizontally.
 */
#include "engine/scene/SceneHarness.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/tween/TweenManager.h"
#include "toolkit/ScrollRectExtend.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using PVA::Core::Utils::ScrollRectExtend;

// A 400 x 400 view scrolling 400 x 1000 content vertically; rows of 100 units, row 0 at the top.
class ScrollRectExtendTest : public ::testing::Test {
protected:
    ScrollRectExtendTest()
    {
        // The factory keeps a pointer to a member of this fixture, so the destructor must set it
        // back to null before the manager dies.
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens);
        view.Transform().SetSizeDelta({400, 400});
        // Both anchors lie on the parent's top edge, so a width delta of 0 means the full 400
        // units, and y = 0 puts the content's top at the view's top.
        content.Transform().SetAnchorMin({0, 1});
        content.Transform().SetAnchorMax({1, 1});
        content.Transform().SetPivot({0.5f, 1});
        content.Transform().SetSizeDelta({0, 1000});
        scroll.SetContent(&content);
        scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
        harness.Step();
    }
    ~ScrollRectExtendTest() override { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }

    // The index may be fractional: 4.5 gives y = -450, a row halfway between two whole rows.
    engine::SceneObject& Row(float index)
    {
        auto& row = harness.GetScene().CreateObject("row", &content);
        row.Transform().SetAnchorMin({0, 1});
        row.Transform().SetAnchorMax({1, 1});
        row.Transform().SetPivot({0.5f, 1});
        row.Transform().SetSizeDelta({0, 100});
        row.Transform().SetAnchoredPosition({0, -100.0f * index});
        return row;
    }

    engine::SceneHarness harness;
    // Declaration order matters here: the manager needs the harness's scheduler, the scroll
    // component needs the view, and the content needs the view as its parent.
    engine::TweenManager tweens{harness.GetScheduler()};
    engine::SceneObject& view = harness.GetScene().CreateObject("view", &harness.RootCanvas());
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    engine::SceneObject& content = harness.GetScene().CreateObject("content", &view);
};

TEST_F(ScrollRectExtendTest, NormalisesDistancesByTheScrollableLength)
{
    // Axis 1 is vertical: 1000 - 400 leaves 600 units to scroll, and 300 / 600 = 0.5. Axis 3 does
    // not exist and throws.
    EXPECT_FLOAT_EQ(ScrollRectExtend::NormalizeScrollDistance(scroll, 1, 300), 0.5f);
    EXPECT_THROW(ScrollRectExtend::NormalizeScrollDistance(scroll, 3, 1), std::out_of_range);
    // A null source gives zero bounds instead of a failure.
    const auto bounds = ScrollRectExtend::TransformBoundsTo(nullptr, view.Transform());
    EXPECT_EQ(bounds.center.x, 0);
    EXPECT_EQ(bounds.extents.y, 0);
}

TEST_F(ScrollRectExtendTest, CentringVerticallyMovesAtOnceAndClamps)
{
    auto& centreRow = Row(4.5f); // spans 450..550 of 1000: centred at position 0.5
    auto& lastRow = Row(9);
    scroll.SetVerticalNormalizedPosition(0.5f);
    ScrollRectExtend::ScrollToCenterVertical(scroll, centreRow.Transform());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-5f) << "already in the centre";

    scroll.SetVerticalNormalizedPosition(1);
    // Row 9 has its centre at 950, which asks for an offset of 950 - 200 = 750; only 600 is
    // available, so the position ends at 0.
    ScrollRectExtend::ScrollToCenterVertical(scroll, lastRow.Transform());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-5f) << "the bottom row clamps to the end";

    ScrollRectExtend::ScrollToCenterVertical(scroll, Row(0).Transform());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-5f) << "the top row clamps to the start";
}

TEST_F(ScrollRectExtendTest, CentringHorizontallyAnimatesAndALaterCentringStopsIt)
{
    scroll.SetHorizontal(true);
    content.Transform().SetAnchorMin({0, 0});
    content.Transform().SetAnchorMax({0, 1});
    content.Transform().SetPivot({0, 0.5f});
    content.Transform().SetSizeDelta({1000, 0});
    content.Transform().SetAnchoredPosition({0, 0});
    auto& column = harness.GetScene().CreateObject("column", &content);
    column.Transform().SetAnchorMin({0, 0});
    column.Transform().SetAnchorMax({0, 1});
    column.Transform().SetPivot({0, 0.5f});
    column.Transform().SetSizeDelta({100, 0});
    column.Transform().SetAnchoredPosition({900, 0});
    harness.Step();
    ASSERT_NEAR(scroll.HorizontalNormalizedPosition(), 0.0f, 1e-5f);

    ScrollRectExtend::ScrollToCenterHorizontal(scroll, column.Transform(), 0.5f);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.0f, 1e-5f) << "animated, not set at once";
    // Ten steps must end inside the 0.5 duration, or there would be no midway value to compare
    // with.
    harness.Step(10);
    const float midway = scroll.HorizontalNormalizedPosition();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);

    // The vertical call must also stop the horizontal animation. The 60 further steps would let a
    // surviving tween move the position away from midway.
    ScrollRectExtend::ScrollToCenterVertical(scroll, column.Transform());
    harness.Step(60);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), midway) << "stopped where it was";
}

} // namespace
