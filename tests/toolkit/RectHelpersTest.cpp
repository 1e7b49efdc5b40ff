/*
 * Checks the helpers for offsets, rectangles and scroll views with numbers that can be worked out
 * by hand. Apart from the offset test, which needs no scene, the tests place objects on a 1080 x
 * 1920 canvas, whose middle is (540, 960), and compare the answers exactly. Screen coordinates
 * grow to the right and upwards. The scroll view test also steps frames, because its helper
 * decides later than it is called.
 */
#include "KitScene.h"
#include "engine/scene/ScrollRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/rect/RectOffsetExtensions.h"
#include "toolkit/rect/RectTransformExtensions.h"
#include "toolkit/rect/ScrollBarExtensions.h"

#include <vector>

namespace RectHelpersTest {
namespace {

using PVA::Core::Models::RectOffsetExtensions;
using PVA::Core::Models::RectTransformExtensions;
using V = engine::Vector2;

class RectHelpers : public ThemeTests::KitScene {};

TEST(RectOffsetScaling, RoundsHalvesToEvenAndCopiesTheOtherSides)
{
    const struct {
        float top;
        float scale;
        float expected;
    } cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {-5, 0.5f, -2}, {10, 1.26f, 13}};
    // The products are 2.5, 3.5, -2.5 and 12.6. The three halves go to the even neighbours 2, 4
    // and -2, and the last rounds normally to 13.
    for (const auto& c : cases) {
        const engine::RectOffset in{1, 2, c.top, 4};
        const auto out = RectOffsetExtensions::ScaleTop(in, c.scale);
        EXPECT_EQ(out, (engine::RectOffset{1, 2, c.expected, 4})) << c.top;
        // The scaled offset is a new value, and the input keeps its top.
        EXPECT_EQ(in.top, c.top);
    }
    EXPECT_EQ(RectOffsetExtensions::ScaleBottom({1, 2, 3, 5}, 0.5f), (engine::RectOffset{1, 2, 3, 2}));
}

TEST_F(RectHelpers, MovesTakeTheMagnitudeSoTheNameGivesTheDirection)
{
    auto& rect = Object("Box").Transform();
    RectTransformExtensions::ChangeLocalX(rect, 10);
    // The sign is ignored: moving left by -10 takes 10 away and brings x from 10 back to 0. In the
    // same way right by -4 gives +4, and down by 3 gives -3.
    RectTransformExtensions::MoveLeft(rect, -10);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    RectTransformExtensions::MoveRight(rect, -4);
    RectTransformExtensions::MoveDown(rect, 3);
    EXPECT_EQ(rect.AnchoredPosition(), (V{4, -3}));
    RectTransformExtensions::SetWidth(rect, 50);
    RectTransformExtensions::SetHeight(rect, 60);
    EXPECT_EQ(rect.SizeDelta(), (V{50, 60}));
}

TEST_F(RectHelpers, CornerAndCentreQueriesFollowThePivot)
{
    auto& rect = Object("Box", nullptr, {100, 40}).Transform();
    // Pivot (0, 1) is the top left corner, so the position is that corner. The centre lies 50 to
    // the right and 20 below it: (20 + 50, 30 - 20) = (70, 10).
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({20, 30});
    EXPECT_EQ(RectTransformExtensions::GetTopLeftCorner(rect), (V{20, 30}));
    EXPECT_EQ(RectTransformExtensions::GetAbsoluteLocalPosition(rect), (V{70, 10}));
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    // With a centred pivot the box reaches 50 sideways and 20 up and down, so (49, 19) is just
    // inside.
    EXPECT_TRUE(RectTransformExtensions::Contains(rect, {49, 19}));
    EXPECT_FALSE(RectTransformExtensions::Contains(rect, {50, 0})); // the edge is outside
}

TEST_F(RectHelpers, TheNearestPointToTheScreenCentreGoesToTheEarlierCandidateOnATie)
{
    auto& centred = Object("Centred", nullptr, {200, 200}).Transform();
    // The four corners are equally far from the centre, and the lower left one, (540 - 100, 960 -
    // 100), is the first candidate.
    EXPECT_EQ(RectTransformExtensions::GetClosestCornerToCenter(centred), (V{440, 860}));
    auto& right = Object("Right", nullptr, {200, 200}).Transform();
    right.SetAnchoredPosition({300, 0});
    // The box now spans 740 to 940. Its two left corners tie and the lower one wins; with edge
    // points allowed, the middle of the left edge is nearer still.
    EXPECT_EQ(RectTransformExtensions::GetClosestCornerToCenter(right), (V{740, 860}));
    EXPECT_EQ(RectTransformExtensions::GetClosestPointToCenter(right), (V{740, 960}));
    EXPECT_EQ(RectTransformExtensions::GetTopCenterScreenPosition(right), (V{840, 1060}));
}

TEST_F(RectHelpers, ARectangleIsPushedBackOnScreenByTheSmallestShift)
{
    auto& rect = Object("Box", nullptr, {200, 100}).Transform();
    RectTransformExtensions::EnsureRectInsideScreen(rect);
    EXPECT_EQ(rect.AnchoredPosition(), (V{0, 0}));
    // The box's centre moves to (40, 1910), so it sticks out by 60 on the left and 40 at the top.
    // Pushing it back by just that much puts its lower left corner at (0, 1820).
    rect.SetAnchoredPosition({-500, 950});
    RectTransformExtensions::EnsureRectInsideScreen(rect);
    EXPECT_EQ(RectTransformExtensions::GetScreenPosition(rect), (V{0, 1820}));
}

TEST_F(RectHelpers, TheBoxOfAllChildrenSpansEveryRectangleBelowInactiveOnesIncluded)
{
    auto& parent = Object("Parent", nullptr, {10, 10});
    auto& a = Object("A", &parent, {20, 20});
    a.Transform().SetAnchoredPosition({-100, 0});
    auto& b = Object("B", &parent, {40, 40});
    b.Transform().SetAnchoredPosition({100, 50});
    b.SetActive(false);
    const auto box = RectTransformExtensions::CalculateRectOfAllChildren(parent.Transform());
    // A covers 430 to 450 by 950 to 970 and the inactive B 620 to 660 by 990 to 1030. Together
    // they span 430 to 660 by 950 to 1030, which is 230 x 80.
    EXPECT_EQ((V{box.x, box.y}), (V{430, 950}));
    EXPECT_EQ((V{box.width, box.height}), (V{230, 80}));
    // An object without children yields its own rectangle, not an empty one.
    const auto alone = RectTransformExtensions::CalculateRectOfAllChildren(a.Transform());
    EXPECT_EQ((V{alone.width, alone.height}), (V{20, 20}));
}

TEST_F(RectHelpers, ComponentSearchesLeaveOutTheOwnObjectUnlessAskedAndFilterByName)
{
    auto& parent = Object("Parent");
    auto& own = parent.AddComponent<PVA::GUI::UiLabel>();
    auto& child = Object("Title", &parent).AddComponent<PVA::GUI::UiLabel>();
    auto& hidden = Object("Title", &parent);
    auto& hiddenLabel = hidden.AddComponent<PVA::GUI::UiLabel>();
    hidden.SetActive(false);
    using Found = std::vector<PVA::GUI::UiLabel*>;
    // The first flag lets inactive objects in, the second the object itself. Results come in
    // hierarchy order, with the own component first.
    EXPECT_EQ(RectTransformExtensions::GetComponentsInChildren<PVA::GUI::UiLabel>(parent.Transform(), false, true), (Found{&own, &child}));
    EXPECT_EQ(RectTransformExtensions::GetComponentsInChildren<PVA::GUI::UiLabel>(parent.Transform(), true, false), (Found{&child, &hiddenLabel}));
    EXPECT_EQ(RectTransformExtensions::GetComponentsInChildrenWithName<PVA::GUI::UiLabel>(parent.Transform(), "Title", false, true), (Found{&child}));
    EXPECT_EQ(RectTransformExtensions::GetComponentInChildren_Extend<PVA::GUI::UiLabel>(parent.Transform(), false, false), &child);
}

TEST_F(RectHelpers, AScrollViewWhoseContentFitsIsEnabledForTwoFramesThenDisabled)
{
    auto& view = Object("View", nullptr, {300, 300});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& content = Object("Content", &view, {300, 200});
    scroll.SetContent(&content);
    scroll.SetEnabled(false);
    PVA::Core::Models::ScrollBarExtensions::SetScrollEnableStatus(scroll);
    EXPECT_TRUE(scroll.Enabled());
    // The helper enables the view at once and compares sizes later: after one frame it is still
    // on, and after the second the 200 high content is found to fit in 300.
    Frame();
    EXPECT_TRUE(scroll.Enabled());
    Frame();
    EXPECT_FALSE(scroll.Enabled());
    content.Transform().SetSizeDelta({300, 900});
    // Passing another component of the same object works too, as the helper finds the ScrollRect
    // beside it. Content 900 high does not fit, so the view, disabled until now, stays enabled.
    PVA::Core::Models::ScrollBarExtensions::SetScrollEnableStatus(view.AddComponent<engine::Image>());
    Frame();
    Frame();
    EXPECT_TRUE(scroll.Enabled());
}

} // namespace
} // namespace RectHelpersTest
