/*
 * Checks layout groups, size fitters and layout elements by comparing the rects they give to
 * children, and checks which subtrees a layout pass visits. Tests set sizes or change the
 * hierarchy, which marks parts of the scene as changed, then run a pass through
 * ForceUpdateCanvases or a whole frame through the harness. A controller that counts its passes
 * shows whether a subtree was laid out, skipped or visited twice. The final tests compare the
 * controller counts kept by the scene objects with a fresh count, since a stale count would hide a
 * controller from the pass.
 */
#include "SceneTestSupport.h"

#include "engine/scene/AspectRatioFitter.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/LayoutElement.h"
#include "engine/scene/LayoutRebuilder.h"
#include "engine/scene/LayoutUtility.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace scene_test;
using engine::LayoutElement;
using engine::Rect;
using engine::SceneObject;
using engine::Vector2;

class LayoutTest : public ::testing::Test {
protected:
    // Adds a child to the group with a layout element of the given sizes. A value of -1 means no
    // opinion, which differs from asking for 0 because a lower-priority source may then decide.
    SceneObject& Child(const std::string& name, float minW, float prefW, float flexW, float prefH = -1)
    {
        SceneObject& o = scene.CreateObject(name, &group);
        auto& e = o.AddComponent<LayoutElement>();
        e.SetMinWidth(minW);
        e.SetPreferredWidth(prefW);
        e.SetFlexibleWidth(flexW);
        e.SetPreferredHeight(prefH);
        return o;
    }
    // The child's rect in the group's space.
    Rect InGroup(const SceneObject& o) const
    {
        // Goes through world corners because groups change a child's anchors, so anchored
        // positions of different children cannot be compared. Corners 0 and 2 are opposite ones,
        // lower left and upper right. The group's origin is its centre: at 400x300 x runs from
        // -200 to 200 and y from -150 to 150.
        const auto c = o.Transform().GetWorldCorners();
        const Vector2 min = group.Transform().InverseTransformPoint(c[0]);
        const Vector2 max = group.Transform().InverseTransformPoint(c[2]);
        return Rect::MinMax(min, max);
    }

    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    // Initialised from the harness and the scene, so it has to stay declared after both.
    SceneObject& group = MakeBox(scene, "Group", &harness.RootCanvas(), {400, 300});
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment)
{
    auto& layout = group.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({10, 10, 20, 20});
    layout.SetSpacing(5);
    layout.SetChildForceExpandHeight(false);
    SceneObject& a = Child("a", -1, -1, -1, 50);
    SceneObject& b = Child("b", -1, -1, -1, 70);
    scene.ForceUpdateCanvases();
    // The top edge is 150 - 20 padding = 130, so a child 50 high starts at y = 80. The next one
    // ends 5 lower and starts at 80 - 5 - 70 = 5. The width is 400 less 10 on either side.
    EXPECT_EQ(InGroup(a), (Rect{-190, 80, 380, 50}));
    EXPECT_EQ(InGroup(b), (Rect{-190, 5, 380, 70}));
    // The group pins the children it drives to its top-left corner, whatever anchors they had.
    EXPECT_EQ(a.Transform().AnchorMin(), Vector2(0, 1));
    // Padding 20 + 20, children 50 + 70 and spacing 5. The minimum is padding and spacing alone,
    // as the children state no minimum.
    EXPECT_EQ(layout.PreferredHeight(), 165);
    EXPECT_EQ(layout.MinHeight(), 45);

    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    scene.ForceUpdateCanvases();
    // The content takes 165 of 300, and half of the spare 135 is 67.5, by which the children move
    // down.
    EXPECT_EQ(InGroup(a).y, 80 - 67.5f);
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleAndShrinksTowardsMin)
{
    auto& layout = group.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildForceExpandWidth(false);
    SceneObject& a = Child("a", 50, 100, 1);
    SceneObject& b = Child("b", 50, 100, 3);
    scene.ForceUpdateCanvases();
    // After spacing and the preferred 100 + 100, 190 units are spare. Shared 1 to 3 that is 47.5
    // and 142.5, added to the preferred widths.
    EXPECT_EQ(InGroup(a).width, 147.5f);
    EXPECT_EQ(InGroup(b).width, 242.5f);
    EXPECT_EQ(InGroup(b).x, -200 + 157.5f);
    EXPECT_EQ(InGroup(a).height, 300) << "force-expanded height fills the group";

    // Now 150 units are left for children that need at least 100 and prefer 200. That is halfway,
    // so both get 50 + 0.5 * 50 = 75.
    group.Transform().SetSizeDelta({160, 300});
    scene.ForceUpdateCanvases();
    EXPECT_EQ(InGroup(a).width, 75);
    EXPECT_EQ(InGroup(b).width, 75);
}

TEST_F(LayoutTest, WithoutChildSizeControlChildrenArePlacedKeepingTheirSize)
{
    auto& layout = group.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::LowerRight);
    // Plain boxes without layout elements: with size control off, the group reads their own sizes
    // and just places them.
    SceneObject& a = MakeBox(scene, "a", &group, {30, 40});
    SceneObject& b = MakeBox(scene, "b", &group, {50, 60});
    scene.ForceUpdateCanvases();
    // Together the boxes are 80 wide, so right alignment starts them at 200 - 80 = 120, and both
    // stand on the bottom edge at -150.
    EXPECT_EQ(InGroup(a), (Rect{120, -150, 30, 40}));
    EXPECT_EQ(InGroup(b), (Rect{150, -150, 50, 60}));
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut)
{
    group.AddComponent<engine::VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    SceneObject& a = Child("a", -1, -1, -1, 50);
    SceneObject& ignored = Child("ignored", -1, -1, -1, 50);
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // An arbitrary position that must survive the pass, since the group may not drive an ignored
    // child.
    ignored.Transform().SetAnchoredPosition({7, 7});
    SceneObject& hidden = Child("hidden", -1, -1, -1, 50);
    hidden.SetActive(false);
    SceneObject& b = Child("b", -1, -1, -1, 50);
    scene.ForceUpdateCanvases();
    EXPECT_EQ(InGroup(a).y, 100);
    // Directly below the first child at 100 - 50: the ignored and the inactive child between them
    // take no room.
    EXPECT_EQ(InGroup(b).y, 50);
    EXPECT_EQ(ignored.Transform().AnchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, GridFillsFixedColumnsFromTheStartCorner)
{
    auto& grid = group.AddComponent<engine::GridLayoutGroup>();
    group.Transform().SetSizeDelta({400, 400});
    // A square group, so both axes run from -200 to 200 and the expected rects are counted from
    // the top edge at 200.
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(&scene.CreateObject("cell" + std::to_string(i), &group));
    }
    scene.ForceUpdateCanvases();
    // Cell 4 is row 1, column 1 in three columns. One step is cell plus spacing: 110 to the right
    // and 60 down, then 50 more to reach the cell's lower edge.
    EXPECT_EQ(InGroup(*cells[4]), (Rect{-200 + 110, 200 - 60 - 50, 100, 50}));
    EXPECT_EQ(InGroup(*cells[6]), (Rect{-200, 200 - 120 - 50, 100, 50}));
    // Three columns of 100 with two gaps of 10. The seven cells need three rows, so the height is
    // 3 * 50 + 2 * 10 = 170.
    EXPECT_EQ(grid.PreferredWidth(), 320);
    EXPECT_EQ(grid.MinHeight(), 170);

    grid.SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    scene.ForceUpdateCanvases();
    // The first cell moves to the last column, 2 * 110 = 220 from the left. The block of cells
    // itself stays aligned to the left edge.
    EXPECT_EQ(InGroup(*cells[0]).x, -200 + 220);

    grid.SetStartCorner(engine::GridLayoutGroup::Corner::UpperLeft);
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    scene.ForceUpdateCanvases();
    // With a vertical start axis and two rows, cells run down first: cell 1 is under cell 0, and
    // cell 2 opens the second column.
    EXPECT_EQ(InGroup(*cells[1]), (Rect{-200, 200 - 60 - 50, 100, 50}));
    EXPECT_EQ(InGroup(*cells[2]).x, -200 + 110);
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfItsGroup)
{
    auto& grid = group.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetPadding({5, 5, 5, 5});
    auto& fitter = group.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::MinSize);
    for (int i = 0; i < 7; ++i) {
        scene.CreateObject("cell", &group);
    }
    harness.Step();
    // The grid's 320 by 170 plus 5 of padding on each side. The 400x300 the group was made with is
    // overwritten.
    EXPECT_EQ(group.Transform().GetRect().Size(), Vector2(330, 180));
}

TEST_F(LayoutTest, NestedFittersFollowTheirChildrenBottomUp)
{
    auto& column = group.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    column.SetSpacing(4);
    group.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 64, 32};
    engine::Image& image = MakeImage(scene, "icon", &group, {1, 1});
    // The image's own size of 1x1 does not matter, because the column reads the sprite's 64x32 as
    // the preferred size.
    image.SetSprite(sprite);
    Child("row", -1, -1, -1, 20);
    harness.Step();
    EXPECT_EQ(group.Transform().GetRect().height, 32 + 4 + 20) << "an image prefers its sprite's size";
    // The image leaves the column together with its spacing, so the height drops to the row's 20
    // and not to 24.
    image.Owner().SetActive(false);
    harness.Step();
    EXPECT_EQ(group.Transform().GetRect().height, 20);
}

TEST_F(LayoutTest, AspectRatioFitterModes)
{
    SceneObject& box = MakeBox(scene, "box", &group, {200, 10});
    auto& fitter = box.AddComponent<engine::AspectRatioFitter>();
    fitter.SetAspectRatio(2);
    // A maxHeight of 0 means no cap.
    struct Case {
        engine::AspectRatioFitter::AspectMode mode;
        Vector2 size;
        float maxHeight = 0;
    };
    // The cases share one box and depend on their order: the second takes its height of 100 from
    // the first, as the initial 10 would give 20x10. The parent is 400x300, so a 2:1 box fits
    // inside at 400x200 and covers it at 600x300. A cap of 100 shrinks the fitted box to 200x100,
    // a cap of 500 changes nothing, and enveloping ignores the cap.
    const Case cases[] = {
        {engine::AspectRatioFitter::AspectMode::WidthControlsHeight, {200, 100}},
        {engine::AspectRatioFitter::AspectMode::HeightControlsWidth, {200, 100}},
        {engine::AspectRatioFitter::AspectMode::FitInParent, {400, 200}},
        {engine::AspectRatioFitter::AspectMode::EnvelopeParent, {600, 300}},
        {engine::AspectRatioFitter::AspectMode::FitInParent, {200, 100}, 100},
        {engine::AspectRatioFitter::AspectMode::FitInParent, {400, 200}, 500},
        {engine::AspectRatioFitter::AspectMode::EnvelopeParent, {600, 300}, 100},
    };
    for (const Case& c : cases) {
        fitter.SetMaxHeight(c.maxHeight);
        fitter.SetMode(c.mode);
        scene.ForceUpdateCanvases();
        EXPECT_EQ(box.Transform().GetRect().Size(), c.size) << static_cast<int>(c.mode) << " capped at " << c.maxHeight;
    }
}

TEST_F(LayoutTest, LayoutComponentsAddedAndRemovedAtRunTime)
{
    SceneObject& a = Child("a", -1, -1, -1, 50);
    SceneObject& b = Child("b", -1, -1, -1, 50);
    harness.Step();
    EXPECT_EQ(InGroup(a), InGroup(b)) << "no group yet: both centred";

    auto& layout = group.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    harness.Step();
    // Second in the column: 150 - 50 - 50 = 50.
    EXPECT_EQ(InGroup(b).y, 50);

    scene.Destroy(layout);
    harness.Step();
    // Written after the group is gone; if something still drove the child, the next frame would
    // overwrite the position.
    b.Transform().SetAnchoredPosition({0, 0});
    harness.Step();
    EXPECT_EQ(b.Transform().AnchoredPosition(), Vector2(0, 0)) << "nothing drives the child any more";

    group.AddComponent<engine::HorizontalLayoutGroup>();
    // Lays the group out at once, without a frame. The default expansion gives both children half
    // of 400, so the second starts at the centre.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(InGroup(b).x, 0);
    EXPECT_EQ(InGroup(b).width, 200);
}

TEST_F(LayoutTest, HighestPriorityElementWins)
{
    SceneObject& o = Child("o", -1, 100, -1);
    // A second layout element on the same object, so two sources compete for the same property.
    auto& strong = o.AddComponent<LayoutElement>();
    strong.SetLayoutPriority(5);
    strong.SetPreferredWidth(30);
    EXPECT_EQ(engine::LayoutUtility::GetPreferredSize(o.Transform(), 0), 30);
    strong.SetPreferredWidth(-1);
    EXPECT_EQ(engine::LayoutUtility::GetPreferredSize(o.Transform(), 0), 100) << "no opinion falls back";
    strong.SetEnabled(false);
    // Set while disabled: a value of 300 at the higher priority must still lose to the enabled
    // element's 100.
    strong.SetPreferredWidth(300);
    EXPECT_EQ(engine::LayoutUtility::GetPreferredSize(o.Transform(), 0), 100) << "disabled elements do not count";
}

} // namespace

namespace {

// Counts the horizontal passes that reach it.
class CountingController final : public engine::Component, public engine::ILayoutController {
public:
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    // Makes a new component and does not copy, so a clone starts at 0 passes. The test of copied
    // subtrees relies on that.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CountingController>(); }
    int passes = 0;
};

TEST_F(LayoutTest, AChangeDeepInsideNestedGroupsLaysOutTheOutermostGroupAgain)
{
    auto& outer = group.AddComponent<engine::HorizontalLayoutGroup>();
    outer.SetChildForceExpandWidth(false);
    SceneObject& a = scene.CreateObject("a", &group);
    a.AddComponent<engine::HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    SceneObject& leaf = scene.CreateObject("leaf", &a);
    auto& leafSize = leaf.AddComponent<LayoutElement>();
    leafSize.SetPreferredWidth(100);
    SceneObject& b = Child("b", -1, 100, -1);
    scene.ForceUpdateCanvases();
    // The leaf's 100 becomes the width of its parent group, so the sibling starts at -200 + 100.
    EXPECT_EQ(InGroup(b).x, -100);

    // The change has to climb through the inner group to the outer one, because the wider inner
    // group pushes its sibling to -200 + 150 = -50.
    leafSize.SetPreferredWidth(150);
    scene.ForceUpdateCanvases();
    EXPECT_EQ(InGroup(b).x, -50) << "the sibling of the changed leaf's ancestor moved";
}

TEST_F(LayoutTest, APassAfterALocalChangeLeavesOtherSubtreesAlone)
{
    SceneObject& elsewhere = MakeBox(scene, "Elsewhere", &harness.RootCanvas(), {100, 100});
    auto& counter = elsewhere.AddComponent<CountingController>();
    group.AddComponent<engine::HorizontalLayoutGroup>();
    SceneObject& a = Child("a", -1, 100, -1);
    scene.ForceUpdateCanvases();
    // Counts are compared with this baseline, so the test does not depend on how many passes the
    // setup took.
    const int before = counter.passes;
    EXPECT_GT(before, 0);

    a.GetComponent<LayoutElement>()->SetPreferredWidth(120);
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before) << "a change in another subtree";
    // Resizing the object that holds the counter marks its own subtree, so this pass does reach
    // it.
    elsewhere.Transform().SetSizeDelta({120, 100});
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before + 1) << "a change of its own object";
    scene.SetScreenSize({800, 600});
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before + 2) << "a new screen lays out everything";
}

TEST_F(LayoutTest, AChangeInsideAChangedSubtreeIsLaidOutOnceWithItAndAloneInTheNextPass)
{
    SceneObject& outer = MakeBox(scene, "Outer", &harness.RootCanvas(), {100, 100});
    SceneObject& inner = MakeBox(scene, "Inner", &outer, {10, 10});
    auto& counter = inner.AddComponent<CountingController>();
    scene.ForceUpdateCanvases();
    const int before = counter.passes;

    // The inner change comes first, so its subtree is picked before the one that holds it.
    inner.Transform().SetSizeDelta({20, 20});
    outer.Transform().SetSizeDelta({120, 120});
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before + 1) << "laid out with the outer subtree, not twice";
    inner.Transform().SetSizeDelta({30, 30});
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before + 2) << "a later change of the inner object alone";
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before + 2) << "nothing changed";
}

TEST_F(LayoutTest, AnOffstageSubtreeStaysActiveButIsNeitherLaidOutNorDrawnUntilItComesBack)
{
    SceneObject& offstage = scene.CreateObject("Offstage");
    offstage.SetOffstage(true);
    SceneObject& view = MakeBox(scene, "View", &harness.RootCanvas(), {100, 100});
    auto& counter = view.AddComponent<CountingController>();
    engine::Image& image = MakeImage(scene, "Image", &view, {10, 10});
    const auto drawn = [&] {
        // Builds a fresh draw list on each call, so the answer reflects the hierarchy at that
        // moment.
        const auto& items = scene.BuildDrawList().items;
        return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.graphic == &image; });
    };
    scene.ForceUpdateCanvases();
    const int before = counter.passes;
    EXPECT_TRUE(drawn());

    // Moves the laid-out view under the offstage root. The resize that follows is made while it is
    // there and stays without effect until the return.
    view.SetParent(&offstage, false);
    view.Transform().SetSizeDelta({120, 100});
    scene.ForceUpdateCanvases();
    EXPECT_TRUE(image.IsActiveAndEnabled()) << "nothing is deactivated on the way in";
    EXPECT_TRUE(view.InOffstage());
    EXPECT_EQ(counter.passes, before) << "a change offstage is not laid out";
    scene.SetScreenSize({800, 600});
    scene.ForceUpdateCanvases();
    EXPECT_EQ(counter.passes, before) << "nor is it by a pass over everything";
    EXPECT_FALSE(drawn());

    view.SetParent(&harness.RootCanvas(), false);
    scene.ForceUpdateCanvases();
    EXPECT_FALSE(view.InOffstage());
    // One pass covers both the resize and the new screen size missed while the view was away.
    EXPECT_EQ(counter.passes, before + 1) << "laid out once it is back";
    EXPECT_TRUE(drawn());
}

TEST_F(LayoutTest, ANewChildLaysOutItsSiblingsOnlyUnderAGroup)
{
    SceneObject& plain = MakeBox(scene, "Plain", &harness.RootCanvas(), {100, 100});
    auto& sibling = MakeBox(scene, "Sibling", &plain, {10, 10}).AddComponent<CountingController>();
    group.AddComponent<engine::HorizontalLayoutGroup>();
    // With a flexible width of 1 and no rival, this child fills the group's 400; a second equal
    // child later takes half of it.
    SceneObject& a = Child("a", -1, -1, 1);
    scene.ForceUpdateCanvases();
    const int before = sibling.passes;
    EXPECT_EQ(InGroup(a).width, 400);

    // The plain parent has no controller that places children, so a new child gives the counted
    // sibling no reason to be laid out.
    MakeBox(scene, "newcomer", &plain, {10, 10});
    Child("b", -1, -1, 1);
    scene.ForceUpdateCanvases();
    EXPECT_EQ(sibling.passes, before) << "a plain parent does not lay out its children";
    EXPECT_EQ(InGroup(a).width, 200) << "a group shares its width with the newcomer";
}

TEST_F(LayoutTest, ADestroyedObjectWithAPendingLayoutChangeIsForgotten)
{
    group.AddComponent<engine::HorizontalLayoutGroup>();
    SceneObject& a = Child("a", -1, 100, -1);
    SceneObject& b = Child("b", -1, 100, -1);
    scene.ForceUpdateCanvases();
    // Leaves a pending change on the child, which is then destroyed before the pass that would
    // handle it. The pass must not follow a reference to the dead object.
    b.Transform().SetSizeDelta({5, 5});
    scene.DestroyImmediate(b);
    scene.ForceUpdateCanvases();
    EXPECT_EQ(InGroup(a).width, 400) << "the group laid out again without the destroyed child";
}

// The enabled layout controllers of an object and its descendants, counted afresh.
int Recount(const SceneObject& o)
{
    int count = 0;
    for (int i = 0; i < o.ComponentCount(); ++i) {
        const engine::Component& c = o.GetComponentAt(i);
        // Looks at the component's enabled flag and not at whether its object is active, so
        // controllers in an inactive subtree still count.
        count += (c.Roles() & engine::RoleLayoutController) && c.Enabled() ? 1 : 0;
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        count += Recount(o.GetChild(i));
    }
    return count;
}

// Under the canvas: Top / Mid (a group) / Deep (a counting controller), and a plain Other.
struct ControllerTree {
    // The members build the tree in the order of their declaration, and each parent has to be
    // declared before its children. At the start Deep counts 1, Mid and Top count 2, and Other
    // counts 0.
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    SceneObject& top = MakeBox(scene, "Top", &harness.RootCanvas(), {100, 100});
    SceneObject& mid = MakeBox(scene, "Mid", &top, {50, 50});
    SceneObject& deep = MakeBox(scene, "Deep", &mid, {10, 10});
    SceneObject& other = MakeBox(scene, "Other", &harness.RootCanvas(), {100, 100});
    ControllerTree()
    {
        mid.AddComponent<engine::HorizontalLayoutGroup>();
        deep.AddComponent<CountingController>();
    }
};

TEST(LayoutControllerCountTest, KeptCountsMatchARecountAfterEachStructureChange)
{
    struct Case {
        const char* name;
        std::function<void(ControllerTree&)> change;
    };
    const Case cases[] = {
        {"a controller added deep down", [](ControllerTree& t) { t.deep.AddComponent<engine::ContentSizeFitter>(); }},
        {"a component other than a controller", [](ControllerTree& t) { t.deep.AddComponent<LayoutElement>(); }},
        {"a controller disabled", [](ControllerTree& t) { t.mid.GetComponent<engine::HorizontalLayoutGroup>()->SetEnabled(false); }},
        {"a controller disabled and enabled again",
         [](ControllerTree& t) {
             // Disabling and enabling must cancel out; counting one of the two steps twice would
             // leave the parents off by one.
             auto* group = t.mid.GetComponent<engine::HorizontalLayoutGroup>();
             group->SetEnabled(false);
             group->SetEnabled(true);
         }},
        {"a controller destroyed at the end of the frame",
         [](ControllerTree& t) {
             t.scene.Destroy(*t.deep.GetComponent<CountingController>());
             // Destroy takes effect at the end of a frame, so a step is needed before the counts
             // are compared.
             t.harness.Step();
         }},
        {"a controller destroyed at once", [](ControllerTree& t) { t.scene.DestroyImmediate(*t.mid.GetComponent<engine::HorizontalLayoutGroup>()); }},
        {"a new object with a controller under a parent",
         [](ControllerTree& t) { t.scene.CreateObject("New", &t.deep).AddComponent<engine::VerticalLayoutGroup>(); }},
        {"a subtree moved under another parent", [](ControllerTree& t) { t.mid.SetParent(&t.other, false); }},
        {"a subtree moved to the roots and back",
         [](ControllerTree& t) {
             // Moving to the roots takes the 2 controllers off Top and its parents, and moving
             // back has to add the same number again.
             t.mid.SetParent(nullptr);
             t.mid.SetParent(&t.top);
         }},
        {"a subtree moved among its siblings",
         [](ControllerTree& t) {
             MakeBox(t.scene, "Sibling", &t.top, {1, 1});
             t.mid.SetAsLastSibling();
         }},
        {"a copy under another parent", [](ControllerTree& t) { t.scene.Instantiate(t.top, &t.other); }},
        {"a copy as a root", [](ControllerTree& t) { t.scene.Instantiate(t.mid, nullptr); }},
        {"a copy of a subtree with a disabled controller",
         [](ControllerTree& t) {
             // The copied subtree contains a disabled controller, so the amount added to Other
             // must be taken from the enabled ones and not from the number of components.
             t.deep.GetComponent<CountingController>()->SetEnabled(false);
             t.scene.Instantiate(t.top, &t.other);
         }},
        {"a template view with a controller",
         [](ControllerTree& t) {
             const engine::ViewTemplate view{"View", [](SceneObject& root) {
                                                 root.AddComponent<engine::GridLayoutGroup>();
                                                 // The builder adds controllers at two levels, and
                                                 // both must reach the counts of the objects above
                                                 // the new view.
                                                 root.GetScene().CreateObject("Cell", &root).AddComponent<CountingController>();
                                             }};
             t.scene.Instantiate(view, &t.deep);
         }},
        {"a subtree destroyed at the end of the frame",
         [](ControllerTree& t) {
             t.scene.Destroy(t.mid);
             t.harness.Step();
         }},
        {"a subtree destroyed at once", [](ControllerTree& t) { t.scene.DestroyImmediate(t.deep); }},
        {"an inactive subtree", [](ControllerTree& t) { t.mid.SetActive(false); }},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so a change cannot leak into the next one.
        ControllerTree tree;
        c.change(tree);
        // Walks from the roots and checks each object, so a copy made as a new root is covered and
        // an error is reported at the object that holds the wrong count.
        for (int r = 0; r < tree.scene.RootCount(); ++r) {
            tree.scene.GetRoot(r).ForEachInHierarchy([&](SceneObject& o) {
                EXPECT_EQ(o.EnabledLayoutControllersInHierarchy(), Recount(o)) << c.name << ": " << o.Name();
            });
        }
    }
}

TEST(LayoutControllerCountTest, AControllerThatArrivesDeepInAPlainSubtreeIsLaidOut)
{
    ControllerTree t;
    SceneObject& plain = MakeBox(t.scene, "Plain", &t.other, {50, 50});
    SceneObject& leaf = MakeBox(t.scene, "Leaf", &MakeBox(t.scene, "Between", &plain, {20, 20}), {10, 10});
    t.scene.ForceUpdateCanvases();
    // Nothing below Other is a controller yet, so the next step has to raise the count along the
    // whole chain from the leaf up.
    EXPECT_EQ(t.other.EnabledLayoutControllersInHierarchy(), 0);

    auto& added = leaf.AddComponent<CountingController>();
    t.scene.ForceUpdateCanvases();
    EXPECT_EQ(added.passes, 1) << "added to a laid-out plain subtree";
    added.SetEnabled(false);
    // A pass with the controller disabled must not reach it; the total of 2 below comes from the
    // first pass and the one after enabling.
    t.scene.ForceUpdateCanvases();
    added.SetEnabled(true);
    t.scene.ForceUpdateCanvases();
    EXPECT_EQ(added.passes, 2) << "enabled again";

    auto& moved = *t.deep.GetComponent<CountingController>();
    const int before = moved.passes;
    t.deep.SetParent(&leaf, false);
    t.scene.ForceUpdateCanvases();
    EXPECT_EQ(moved.passes, before + 1) << "moved into the plain subtree";
    // The resized object is two levels above the leaf that now holds the moved controller, so the
    // pass must find its way down through objects without controllers of their own.
    plain.Transform().SetSizeDelta({60, 60});
    t.scene.ForceUpdateCanvases();
    EXPECT_EQ(moved.passes, before + 2) << "a change above it, after the move";

    SceneObject& copy = t.scene.Instantiate(plain, &t.top);
    t.scene.ForceUpdateCanvases();
    // The copy holds the controller added to the leaf and the one that moved in below it. Both
    // clones start at 0, so a count of 1 means a single pass.
    EXPECT_EQ(copy.GetComponentsInChildren<CountingController>().size(), 2u);
    for (CountingController* c : copy.GetComponentsInChildren<CountingController>()) {
        EXPECT_EQ(c->passes, 1) << "a copy is laid out";
    }
}

} // namespace
