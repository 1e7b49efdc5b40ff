/*
 * Checks how anchors, pivot, anchored position and size delta resolve to rects, and how those
 * rects reach the screen through rotation, scale and the canvas. Expected values are worked out by
 * hand for a child in a 400 x 200 parent whose centre is the screen centre. A second suite guards
 * the caching of rects and matrices: it applies one change to two equal object chains, one already
 * read and one not, and demands the same answers from both.
 */
#include "SceneTestSupport.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace scene_test;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// The first five values after the name are inputs, the last four what must come out of them. The
// second table test runs backwards, from the offsets to anchoredPosition and sizeDelta.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    // Relative to the pivot. The size is the anchor span plus sizeDelta: in "stretched with
    // offsets" 400 - 40 by 200 - 60, so 360 x 140, and with a central pivot the corner is (-180,
    // -70).
    Rect rect;
    // Where the pivot lies in the parent: the anchor point plus anchoredPosition. In "top-left
    // corner" that is (-200, 100) + (10, -20) = (-190, 80). When anchors are apart, the pivot
    // picks the point between them.
    Vector2 localPosition;
    // Distance from the lower anchor to the lower-left corner, anchoredPosition - pivot *
    // sizeDelta. For "stretched with offsets" x is -10 - 0.5 * -40 = 10. The upper offset adds (1
    // - pivot) * sizeDelta instead, giving -30.
    Vector2 offsetMin;
    Vector2 offsetMax;
};

// The parent is 400 x 200 with its pivot in the middle, so its rect is (-200, -100, 400, 200).
const AnchorCase kAnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}, {0, 0}, {0, 0}},
    {"stretched with offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {-180, -70, 360, 140}, {-10, -10},
     {10, 20}, {-30, -40}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {0, -50, 100, 50}, {-190, 80}, {10, -70}, {110, -20}},
    {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {5, 0}, {-20, 30}, {-190, 0, 380, 30}, {5, 0}, {15, 0}, {-5, 30}},
    {"quarter anchors, pivot top-right", {0.25f, 0.25f}, {0.75f, 0.75f}, {1, 1}, {0, 0}, {10, 10}, {-210, -110, 210, 110},
     {100, 50}, {-10, -10}, {0, 0}},
};

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() { parent.Transform().SetSizeDelta({400, 200}); }

    // Members are initialised in this order, and each one below uses those above it, so they must
    // not be rearranged.
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    engine::SceneObject& parent = MakeBox(scene, "Parent", &harness.RootCanvas(), {400, 200});
    engine::SceneObject& child = scene.CreateObject("Child", &parent);
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsResolveToHandComputedRects)
{
    // One child serves for the whole table. That works because each round sets all five inputs, so
    // nothing carries over from the case before.
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        RectTransform& t = child.Transform();
        t.SetAnchorMin(c.anchorMin);
        t.SetAnchorMax(c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetAnchoredPosition(c.anchoredPosition);
        t.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(t.GetRect(), c.rect);
        EXPECT_EQ(t.LocalPosition().XY(), c.localPosition);
        EXPECT_EQ(t.OffsetMin(), c.offsetMin);
        EXPECT_EQ(t.OffsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformTest, SettingOffsetsGivesTheSameRectAsTheTable)
{
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        RectTransform& t = child.Transform();
        t.SetAnchorMin(c.anchorMin);
        t.SetAnchorMax(c.anchorMax);
        t.SetPivot(c.pivot);
        // Arbitrary start values, different from the table's, so that the results below can only
        // come from the two offset setters.
        t.SetAnchoredPosition({33, 44});
        t.SetSizeDelta({7, 9});
        // After both calls sizeDelta is offsetMax - offsetMin, for example (-30 - 10, -40 - 20) =
        // (-40, -60). Each setter has to leave the other offset where it was, or the pair would
        // not add up.
        t.SetOffsetMin(c.offsetMin);
        t.SetOffsetMax(c.offsetMax);
        EXPECT_EQ(t.SizeDelta(), c.sizeDelta);
        EXPECT_EQ(t.AnchoredPosition(), c.anchoredPosition);
        EXPECT_EQ(t.GetRect(), c.rect);
    }
}

TEST_F(RectTransformTest, ChangingThePivotKeepsTheAnchoredPositionAndMovesTheRect)
{
    RectTransform& t = child.Transform();
    t.SetAnchorMin({0, 1});
    t.SetAnchorMax({0, 1});
    t.SetPivot({0, 1});
    t.SetAnchoredPosition({10, -20});
    t.SetSizeDelta({100, 50});
    // The pivot now sits in the middle of the rect but stays at the same point of the parent, so
    // the box itself shifts by (-50, 25) on the screen.
    t.SetPivot({0.5f, 0.5f});
    EXPECT_EQ(t.AnchoredPosition(), Vector2(10, -20));
    EXPECT_EQ(t.GetRect(), (Rect{-50, -25, 100, 50}));
    EXPECT_EQ(t.LocalPosition().XY(), Vector2(-190, 80));
}

TEST_F(RectTransformTest, ParentResizeMovesStretchedChildren)
{
    RectTransform& t = child.Transform();
    t.StretchToFill();
    parent.Transform().SetSizeDelta({600, 300});
    EXPECT_EQ(t.GetRect(), (Rect{-300, -150, 600, 300}));
    // The anchors still span the parent's 600 units, so a width of 100 needs a size delta of 100 -
    // 600 = -500.
    t.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(t.GetRect().width, 100);
    EXPECT_EQ(t.SizeDelta().x, -500);
}

TEST_F(RectTransformTest, InsetAndSizeFromParentEdge)
{
    RectTransform& t = child.Transform();
    // Each call settles one axis only, so the two combine. Here the right edge ends 10 inside the
    // parent and the left edge 10 + 50 = 60 inside.
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 50);
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
    const auto corners = t.GetWorldCorners();
    const Vector2 parentTopRight = parent.Transform().GetWorldCorners()[2];
    EXPECT_EQ(corners[2], parentTopRight - Vector2(10, 5));
    EXPECT_EQ(corners[0], parentTopRight - Vector2(60, 25));
}

TEST_F(RectTransformTest, WorldCornersAreBottomLeftTopLeftTopRightBottomRight)
{
    RectTransform& t = child.Transform();
    t.SetSizeDelta({100, 50});
    t.SetAnchoredPosition({10, 20});
    // The pivot is central, so the box lies around (540 + 10, 960 + 20) = (550, 980), half its
    // size to each side.
    const auto c = t.GetWorldCorners();
    // The canvas centre is the screen centre (540, 960).
    EXPECT_EQ(c[0], Vector2(500, 955));
    EXPECT_EQ(c[1], Vector2(500, 1005));
    EXPECT_EQ(c[2], Vector2(600, 1005));
    EXPECT_EQ(c[3], Vector2(600, 955));
    EXPECT_EQ(t.Position(), Vector2(550, 980));
}

TEST_F(RectTransformTest, RotationAndScaleApplyAroundThePivot)
{
    RectTransform& t = child.Transform();
    t.SetSizeDelta({100, 50});
    t.SetLocalRotation(90);
    auto c = t.GetWorldCorners();
    // A quarter turn anticlockwise takes the corner (-50, -25) to (25, -50), which lands on (565,
    // 910). The tolerance covers the rounding of sine and cosine.
    EXPECT_NEAR(c[0].x, 565, 1e-3);
    EXPECT_NEAR(c[0].y, 910, 1e-3);
    t.SetLocalRotation(0);
    t.SetLocalScale({2, -1, 1});
    c = t.GetWorldCorners();
    // Corner 0 stays the local bottom left: (-50, -25) scaled by (2, -1) is (-100, 25), which is
    // now an upper corner on the screen.
    EXPECT_EQ(c[0], Vector2(440, 985)) << "a y scale of -1 flips the rect";
    EXPECT_EQ(t.LossyScale(), Vector2(2, -1));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoLocalSpaceThroughTheCanvasScale)
{
    engine::SceneHarness dense({1080, 1920}, 2);
    engine::SceneObject& canvas = dense.RootCanvas();
    // At scale factor 2 the canvas measures 1080 / 2 by 1920 / 2 units, while its world corners
    // remain in pixels.
    EXPECT_EQ(canvas.Transform().GetRect(), (Rect{-270, -480, 540, 960}));
    const auto corners = canvas.Transform().GetWorldCorners();
    EXPECT_EQ(corners[0], Vector2(0, 0));
    EXPECT_EQ(corners[2], Vector2(1080, 1920));

    // 50 canvas units are 100 pixels, so the box is centred on x = 640 and reaches to 740. The
    // pixel offset (20, 10) from its centre is therefore (10, 5) in local units.
    engine::SceneObject& box = MakeBox(dense.GetScene(), "Box", &canvas, {100, 100}, {50, 0});
    EXPECT_EQ(box.Transform().ScreenPointToLocal({540 + 120, 960 + 10}), Vector2(10, 5));
    EXPECT_TRUE(box.Transform().ContainsScreenPoint({540 + 100 + 99, 960}));
    EXPECT_FALSE(box.Transform().ContainsScreenPoint({540 + 100 + 101, 960}));
    // A zero scale cannot be inverted, so the result is an empty optional and not a point.
    box.Transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(box.Transform().ScreenPointToLocal({0, 0}).has_value());
}

TEST_F(RectTransformTest, RootCanvasFollowsScreenSizeAndScaleFactor)
{
    scene.SetScreenSize({800, 600});
    EXPECT_EQ(harness.RootCanvas().Transform().GetRect(), (Rect{-400, -300, 800, 600}));
    harness.GetCanvas().SetScaleFactor(2);
    EXPECT_EQ(harness.RootCanvas().Transform().GetRect(), (Rect{-200, -150, 400, 300}));
    EXPECT_EQ(harness.RootCanvas().Transform().Position(), Vector2(400, 300));
}

TEST_F(RectTransformTest, WorldPositionSetterAndLocalPositionRoundTrip)
{
    RectTransform& t = child.Transform();
    t.SetPosition({700, 1000});
    EXPECT_EQ(t.Position(), Vector2(700, 1000));
    // With central anchors this is the distance from the parent's centre: (700 - 540, 1000 - 960).
    EXPECT_EQ(t.AnchoredPosition(), Vector2(160, 40));
    t.SetLocalPosition({1, 2, 3});
    EXPECT_EQ(t.LocalPosition(), engine::Vector3(1, 2, 3));
    t.Translate({10, 0});
    EXPECT_EQ(t.AnchoredPosition(), Vector2(11, 2));
}

// A box, a stretched child with margins, and a corner grandchild; a second box to move the child to.
struct Chain {
    engine::SceneObject& box;
    engine::SceneObject& child;
    engine::SceneObject& grandchild;
    // Not an ancestor of the grandchild, so changing it must leave the grandchild where it is.
    engine::SceneObject& sibling;
    engine::SceneObject& otherBox;
};

// Each link depends on the one above: the child's size follows the box, 360 x 140 at first, and
// the grandchild hangs from the child's top-left corner. A change at the top must therefore travel
// two levels down.
Chain MakeChain(engine::Scene& scene, engine::SceneObject& canvas)
{
    engine::SceneObject& box = MakeBox(scene, "Box", &canvas, {400, 200}, {-50, 30});
    engine::SceneObject& child = scene.CreateObject("Child", &box);
    child.Transform().StretchToFill();
    child.Transform().SetOffsetMin({10, 20});
    child.Transform().SetOffsetMax({-30, -40});
    engine::SceneObject& grandchild = MakeBox(scene, "Grandchild", &child, {50, 20}, {5, -5});
    grandchild.Transform().SetAnchorMin({0, 1});
    grandchild.Transform().SetAnchorMax({0, 1});
    grandchild.Transform().SetPivot({0, 1});
    // Braced initialisers are evaluated from left to right, so Sibling is created before Other.
    return {box, child, grandchild, MakeBox(scene, "Sibling", &box, {10, 10}), MakeBox(scene, "Other", &canvas, {300, 600})};
}

struct CacheCase {
    const char* name;
    std::function<void(Chain&)> change;
};

const CacheCase kCacheCases[] = {
    {"box resized", [](Chain& c) { c.box.Transform().SetSizeDelta({500, 260}); }},
    {"box pivot", [](Chain& c) { c.box.Transform().SetPivot({0, 0}); }},
    {"box anchors", [](Chain& c) { c.box.Transform().SetAnchorMin({0.1f, 0.2f}); }},
    {"box moved", [](Chain& c) { c.box.Transform().SetAnchoredPosition({70, -20}); }},
    {"box scaled", [](Chain& c) { c.box.Transform().SetLocalScale({2, 0.5f, 1}); }},
    {"box rotated", [](Chain& c) { c.box.Transform().SetLocalRotation(30); }},
    {"child margins", [](Chain& c) { c.child.Transform().SetOffsetMax({-5, -60}); }},
    {"child moved to another box", [](Chain& c) { c.child.SetParent(&c.otherBox, false); }},
    {"sibling resized", [](Chain& c) { c.sibling.Transform().SetSizeDelta({300, 300}); }},
    {"grandchild resized", [](Chain& c) { c.grandchild.Transform().SetSizeDelta({70, 70}); }},
};

// Rects and world matrices are cached: a transform read before a change above it must report what
// the same transform reports when first read after the change.
TEST(RectTransformCacheTest, ReadsBeforeAChangeAboveReportWhatAFreshTransformReports)
{
    for (const CacheCase& c : kCacheCases) {
        SCOPED_TRACE(c.name);
        engine::SceneHarness harness;
        engine::Scene& scene = harness.GetScene();
        // Both chains have equal values and the same canvas, so their only difference is whether
        // they were read before the change.
        Chain read = MakeChain(scene, harness.RootCanvas());
        Chain fresh = MakeChain(scene, harness.RootCanvas());
        const auto before = read.grandchild.Transform().GetWorldCorners();
        // The result is dropped on purpose. The call is there to have the child's rect computed
        // before the change.
        read.child.Transform().GetRect();
        c.change(read);
        c.change(fresh);
        // The grandchild is asked first, before a read of the child could refresh anything above
        // it.
        for (engine::SceneObject* o : {&fresh.grandchild, &fresh.child}) {
            engine::SceneObject& same = o == &fresh.child ? read.child : read.grandchild;
            EXPECT_EQ(same.Transform().GetRect(), o->Transform().GetRect()) << o->Name();
            EXPECT_EQ(same.Transform().GetWorldCorners(), o->Transform().GetWorldCorners()) << o->Name();
        }
        // Guards the comparison: if a change moved nothing, a stale value would equal a fresh one
        // and the case would prove nothing.
        if (std::string(c.name) != "sibling resized") {
            EXPECT_NE(read.grandchild.Transform().GetWorldCorners(), before) << "the change moves the grandchild";
        }
    }
}

} // namespace
