/*
 * Places controls on small model grids and checks the cells and sizes that GridHelper answers for
 * them. Cells count from 1, column before row, and a control covers the cells from its position up
 * to position + size - 1. Parent builds the grid, Child puts a control on it that can take cells,
 * and Candidate makes one that is measured but takes none. A search answers {-1, -1} when nothing
 * is free, while a position without a parent or a growth without a direction answers {0, 0}. Two
 * tests also change the process-wide screen density and reset it at their end.
 */
#include "model/widgets/WidgetTestKit.h"

#include "foundation/android/AndroidMetrics.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/GridHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GridPlacementTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::GridHelper;
using PVA::GUI::GridSettings;

// Only controls with a facade count as taken cells in the free-cell search.
class StubFacade final : public IControlFacade {
public:
    // These constant answers describe a live, shown control, so a test frees a child's cells
    // through the model or by leaving the facade out, not through the stub.
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

// Only the inner grid is set here; a test that needs a certain cell size sets it on the returned
// control.
std::shared_ptr<ControlModel> Parent(GSize inner, ControlType type = ControlType::Panel)
{
    auto parent = WidgetTest::NewTyped("parent", type);
    parent->ResizeInner(inner);
    return parent;
}

// The parent keeps the child alive, so callers may drop the result. They take it only to change
// the child, to resize it or to list it as an obstacle.
std::shared_ptr<ControlModel> Child(const std::shared_ptr<ControlModel>& parent, const std::string& uid, engine::Vector2 pos,
                                    GSize size, bool withFacade = true)
{
    auto child = WidgetTest::NewTyped(uid, ControlType::Button);
    ModelTest::Attach(parent, child);
    child->Position().SetValue(pos);
    child->OuterSize().SetValue(size);
    if (withFacade) {
        // Without this step the child is attached and has a position and size, but the free-cell
        // search passes over it.
        child->SetFacade(std::make_shared<StubFacade>());
    }
    return child;
}

// A panel covering `outer` cells of 10 in a 10 x 10 parent (first; a child holds it weakly), with
// an inner grid of the same cells (second).
std::pair<std::shared_ptr<ControlModel>, std::shared_ptr<ControlModel>> PanelOfCellsOf10(GSize outer, GSize inner)
{
    const auto parent = Parent({10, 10});
    parent->CellSize().SetValue(10);
    const auto panel = Child(parent, "p", {1, 1}, outer);
    panel->ResizeInner(inner);
    // Inner and outer cells have the same size, so the visible part can be read off directly: an
    // outer size of {3, 2} is 30 x 20 on screen and shows 3 x 2 inner cells.
    panel->CellSize().SetValue(10);
    return {parent, panel};
}

// A candidate that is not yet a child of the parent.
std::shared_ptr<ControlModel> Candidate(GSize size)
{
    auto candidate = WidgetTest::NewTyped("candidate", ControlType::Button);
    // The size is all the helper needs from a control that is not placed yet; where a position is
    // to be tried, it is a separate argument.
    candidate->OuterSize().SetValue(size);
    return candidate;
}

class GridPlacement : public ::testing::Test {
protected:
    // The second and third values are the limits that ValidateGridInnerSize clamps to, {2, 2} and
    // {24, 24}; changing them changes the numbers expected below. Googletest builds a new fixture
    // for each test, so the helper is not shared between tests.
    GridHelper grid{nullptr, GridSettings{1, {2, 2}, {24, 24}, {4, 4}, {2, 2}}};
};

TEST_F(GridPlacement, PositionsAreClampedIntoTheParent)
{
    const auto parent = Parent({4, 4});
    const auto control = Candidate({2, 2});
    // The last position that fits is 4 - 2 + 1 = 3 on both axes, so column 4 comes back as 3 and,
    // further down, row 9 as 3. An axis that is already in range keeps its value.
    EXPECT_EQ(grid.ValidateGridPosition(control, parent, {4, 1}), (engine::Vector2{3, 1}));
    EXPECT_EQ(grid.ValidateGridPosition(control, parent, {0, 0}), (engine::Vector2{1, 1}));
    EXPECT_EQ(grid.ValidateGridPosition(control, parent, {2, 9}), (engine::Vector2{2, 3}));
    EXPECT_EQ(grid.ValidateGridPosition(control, nullptr, {2, 2}), (engine::Vector2{0, 0})) << "no parent";
}

TEST_F(GridPlacement, APositionThatCollidesGetsTheFirstFreeCell)
{
    const auto parent = Parent({3, 3});
    Child(parent, "a", {1, 1}, {1, 1});
    const auto control = Candidate({1, 1});
    // Clamping leaves {1, 1} as it is, but the cell is taken, so the row-by-row search picks the
    // next one, {2, 1}.
    EXPECT_EQ(grid.ValidateGridPosition(control, parent, {1, 1}), (engine::Vector2{2, 1}));
}

TEST_F(GridPlacement, TheFirstFreeCellIsFoundRowByRow)
{
    struct Case {
        const char* name;
        GSize candidate;
        engine::Vector2 expected;
    };
    const auto parent = Parent({3, 3});
    Child(parent, "a", {1, 1}, {1, 1});
    // The 3 x 1 candidate can only start in column 1, and row 1 has its first cell taken, so row 2
    // is the first that holds it. The 3 x 3 one would need the taken cell wherever it is put.
    for (const Case& c : {Case{"1 x 1 beside the taken cell", {1, 1}, {2, 1}}, Case{"3 x 1 on the next row", {3, 1}, {1, 2}},
                          Case{"3 x 3 does not fit", {3, 3}, {-1, -1}}}) {
        EXPECT_EQ(grid.GetParentGridFreeSpace_OrExpandScroll(c.candidate, parent), c.expected) << c.name;
    }
}

TEST_F(GridPlacement, AFullGridThatDoesNotScrollHasNoFreeCell)
{
    const auto parent = Parent({3, 3});
    Child(parent, "a", {1, 1}, {3, 3});
    // The parent is not made scrollable, so the search reports failure instead of growing the
    // grid.
    EXPECT_EQ(grid.GetParentGridFreeSpace_OrExpandScroll({1, 1}, parent), (engine::Vector2{-1, -1}));
    EXPECT_FALSE(grid.ParentGridHaveSpaceForChildren(parent, Candidate({1, 1})));
    EXPECT_TRUE(grid.ParentGridHaveSpaceForChildren(Parent({3, 3}), Candidate({3, 3})));
    // An empty grid is not enough: the candidate has to fit on each axis, and a width of 4 exceeds
    // the 3 columns even though 9 cells are free.
    EXPECT_FALSE(grid.ParentGridHaveSpaceForChildren(Parent({3, 3}), Candidate({4, 1}))) << "wider than the parent";
}

TEST_F(GridPlacement, ChildrenWithoutAFacadeOrHiddenDoNotTakeCells)
{
    const auto parent = Parent({2, 1});
    Child(parent, "no facade", {1, 1}, {1, 1}, false);
    Child(parent, "hidden", {2, 1}, {1, 1})->SetVisibility(false);
    // The child without a facade sits on {1, 1}, so getting that very cell back shows that it was
    // passed over.
    EXPECT_EQ(grid.GetParentGridFreeSpace_OrExpandScroll({1, 1}, parent), (engine::Vector2{1, 1}));
}

TEST_F(GridPlacement, TabsAndToggleBarsAlwaysGiveTheFirstCell)
{
    for (const ControlType type : {ControlType::Tabs, ControlType::ToggleBar}) {
        const auto parent = Parent({3, 3}, type);
        // This child fills all nine cells, which on the plain panel above gives {-1, -1}. For
        // these two types the occupied cells do not matter.
        Child(parent, "a", {1, 1}, {3, 3});
        EXPECT_EQ(grid.GetParentGridFreeSpace_OrExpandScroll({1, 1}, parent), (engine::Vector2{1, 1}));
    }
}

TEST_F(GridPlacement, CollisionsShareACellAndTouchingIsNotSharing)
{
    const auto parent = Parent({4, 4});
    // The child covers columns 1 and 2 of row 1. A 1 x 1 control at {2, 1} shares its last cell,
    // while {3, 1} and {1, 2} only touch its edge.
    const auto child = Child(parent, "a", {1, 1}, {2, 1});
    const GridHelper::Controls obstacles{child};
    EXPECT_FALSE(GridHelper::IsGridCollideWithSiblings({1, 1}, {3, 1}, obstacles));
    EXPECT_TRUE(GridHelper::IsGridCollideWithSiblings({1, 1}, {2, 1}, obstacles));
    EXPECT_FALSE(GridHelper::IsGridCollideWithSiblings({1, 1}, {1, 2}, obstacles));
}

// The two children fill the grid, so the candidate goes right behind them and one spare line is
// added. Horizontally they end at column 4, the candidate takes 5 and 6, and the grid becomes 7
// wide: 4 + 2 + 1. The vertical case is the same with the axes exchanged, and the other axis keeps
// its size.
TEST_F(GridPlacement, AFullScrollGridGrowsPastItsFurthestChild)
{
    struct Case {
        const char* name;
        Orientation orientation;
        GSize inner;
        GSize childSize;
        GSize candidate;
        engine::Vector2 expectedCell;
        GSize expectedInner;
    };
    const Case cases[] = {
        {"horizontal", Orientation::Horizontal, {4, 1}, {2, 1}, {2, 1}, {5, 1}, {7, 1}},
        {"vertical", Orientation::Vertical, {1, 4}, {1, 2}, {1, 2}, {1, 5}, {1, 7}},
    };
    for (const Case& c : cases) {
        const auto parent = Parent(c.inner);
        parent->IsScrollable().SetValue(true);
        parent->ChangeScrollOrientation(c.orientation);
        // Cells far larger than the grid's screen: the cells that fit never win over the growth.
        parent->CellSize().SetValue(100);
        const bool horizontal = c.orientation == Orientation::Horizontal;
        Child(parent, "a", {1, 1}, c.childSize);
        Child(parent, "b", horizontal ? engine::Vector2{3, 1} : engine::Vector2{1, 3}, c.childSize);
        EXPECT_EQ(grid.GetParentGridFreeSpace_OrExpandScroll(c.candidate, parent), c.expectedCell) << c.name;
        // The search changes the parent as well as answering, so the new inner size is checked
        // along with the cell.
        EXPECT_EQ(parent->InnerSize().Value(), c.expectedInner) << c.name;
    }
}

TEST_F(GridPlacement, AScrollGridWithoutAKnownDirectionDoesNotGrow)
{
    const auto parent = Parent({2, 2});
    EXPECT_EQ(grid.ExpandScrollableGridForChildren_AndGetPosition(parent, {1, 1}, std::nullopt), (engine::Vector2{0, 0}));
    // The cast gives a value that is no known direction; it has to be treated like an absent one,
    // with the inner size left alone.
    EXPECT_EQ(grid.ExpandScrollableGridForChildren_AndGetPosition(parent, {1, 1}, static_cast<Orientation>(7)), (engine::Vector2{0, 0}));
    EXPECT_EQ(parent->InnerSize().Value(), (GSize{2, 2}));
}

TEST_F(GridPlacement, OuterSizesAreCappedAtTheParentsEdgeAndRaisedToTheMinimum)
{
    const auto parent = Parent({6, 6});
    const auto control = Child(parent, "c", {3, 3}, {1, 1});
    // From column 3 to the edge at 6 there are 6 - 3 + 1 = 4 cells, so 9 is cut to 4 on both axes.
    EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, {9, 9}), (GSize{4, 4}));
    EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, {0, 0}), (GSize{1, 1}));
    // With four arguments the third is a position and the fourth the size asked for. Column 7 lies
    // outside the 6 columns, so the control keeps {1, 1} rather than getting {2, 2}.
    EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, {7, 1}, {2, 2}), (GSize{1, 1})) << "outside: the current size";
}

TEST_F(GridPlacement, AResizeThatCollidesOnlyInWidthKeepsTheOldWidth)
{
    const auto parent = Parent({6, 6});
    const auto control = Child(parent, "c", {1, 1}, {2, 2});
    Child(parent, "right", {4, 1}, {1, 1});
    // A size of 4 x 4 from {1, 1} reaches column 4 and hits the right neighbour. With the old
    // width of 2 and the new height of 4 nothing is hit, so only the width is refused. The control
    // is itself a child of the parent and must not count as its own obstacle.
    EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, {4, 4}), (GSize{2, 4}));
    Child(parent, "below", {1, 4}, {1, 1});
    // The new child sits in row 4 of column 1, so the taller shape now collides even at the old
    // width.
    EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, {4, 4}), (GSize{2, 2})) << "both axes collide";
}

TEST_F(GridPlacement, TheMinimumInnerSizeHoldsTheFurthestChild)
{
    const auto parent = Parent({6, 6});
    // The answer is not raised to the fixture's lower limit of {2, 2}; that clamp belongs to
    // ValidateGridInnerSize.
    EXPECT_EQ(grid.GetGridMinInnerSize(parent), (GSize{1, 1})) << "no children";
    Child(parent, "a", {1, 1}, {2, 2});
    Child(parent, "b", {4, 3}, {1, 1});
    // Each axis takes the furthest last cell: the first child ends at {2, 2}, the second at 4 + 1
    // - 1 = 4 and 3 + 1 - 1 = 3.
    EXPECT_EQ(grid.GetGridMinInnerSize(parent), (GSize{4, 3}));
}

TEST_F(GridPlacement, InnerSizesAreClampedPerAxisToTheWidgetLimits)
{
    EXPECT_EQ(grid.ValidateGridInnerSize({1, 30}), (GSize{2, 24}));
    EXPECT_EQ(grid.ValidateGridInnerSize({5, 6}), (GSize{5, 6}));
}

TEST_F(GridPlacement, AScrollPanelExpandsOnlyWhenTheChildrenDoNotFit)
{
    struct Case {
        int children;
        GSize expected;
    };
    // A 4 x 3 panel holds 12 children of one cell. Ten fit and change nothing, 13 need a fourth
    // row because 13 / 4 is rounded up, and zero children must not shrink the panel.
    for (const Case c : {Case{10, {4, 3}}, Case{13, {4, 4}}, Case{0, {4, 3}}}) {
        const auto panel = Parent({4, 3});
        grid.TryExpandScrollPanel(panel, Orientation::Vertical, {1, 1}, c.children);
        EXPECT_EQ(panel->InnerSize().Value(), c.expected) << c.children;
    }
}

TEST_F(GridPlacement, AnAutoResizedScrollPanelKeepsOneSpareRow)
{
    const auto panel = Parent({4, 3});
    grid.AutoResizeScrollPanelToDefault(panel, Orientation::Vertical, {1, 1}, 10);
    // Ten children in rows of 4 need 3 rows, plus the spare one. Sideways, further down, columns
    // of 3 make it 4 columns plus one, so 5.
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{4, 4}));
    const auto horizontal = Parent({4, 3});
    grid.AutoResizeScrollPanelToDefault(horizontal, Orientation::Horizontal, {1, 1}, 10);
    EXPECT_EQ(horizontal->InnerSize().Value(), (GSize{5, 3}));
}

TEST_F(GridPlacement, TheVisibleGridIsWhatTheOuterScreenSizeShows)
{
    // The parent is bound although the check reads only the panel: the panel holds it weakly, so
    // dropping it would take away the cells that give the panel its size on screen.
    const auto [parent, panel] = PanelOfCellsOf10({3, 2}, {8, 2});
    EXPECT_EQ(GridHelper::GetGridInnerSizeIfScrollDisabled(panel), (GSize{3, 2}));
}

// The search looks in a window around the starting cell and widens it until a cell is found or the
// grid is used up. The cases put the only free cells at the far edges, or use grids one cell
// thick, where stopping at the shorter side would miss them.
TEST_F(GridPlacement, TheSearchNearTheFingerReachesEveryCell)
{
    struct Taken {
        engine::Vector2 pos;
        GSize size;
    };
    struct Case {
        const char* name;
        GSize inner;
        std::vector<Taken> taken;
        engine::Vector2 start;
        engine::Vector2 expected;
    };
    const std::vector<Case> cases{
        {"the window starts one cell before the finger", {5, 5}, {}, {3, 3}, {2, 2}},
        {"the finger's own cell in the last column and row", {5, 5}, {}, {5, 5}, {4, 4}},
        {"only the last column is free", {3, 3}, {{{1, 1}, {2, 3}}}, {1, 1}, {3, 1}},
        {"only the last row is free", {3, 3}, {{{1, 1}, {3, 2}}}, {1, 1}, {1, 3}},
        {"a single row widens past its height", {4, 1}, {{{1, 1}, {2, 1}}}, {1, 1}, {3, 1}},
        {"a single column widens past its width", {1, 4}, {{{1, 1}, {1, 3}}}, {1, 1}, {1, 4}},
        {"a full grid has no cell", {2, 2}, {{{1, 1}, {2, 2}}}, {1, 1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        const auto parent = Parent(c.inner);
        GridHelper::Controls obstacles;
        for (const Taken& t : c.taken) {
            // The list size doubles as a running number, so the children get distinct uids: t0, t1
            // and so on.
            obstacles.push_back(Child(parent, "t" + std::to_string(obstacles.size()), t.pos, t.size));
        }
        EXPECT_EQ(GridHelper::GetParentGridFreeSpaceNearInputRecursive({1, 1}, parent, obstacles, c.start, 1), c.expected) << c.name;
    }
}

TEST_F(GridPlacement, AControlLargerThanTheGridSitsAtItsFirstCell)
{
    const auto parent = Parent({4, 4});
    const auto wide = Candidate({6, 2});
    // The highest column would be 4 - 6 + 1 = -1, below the first cell, so the lower limit of 1
    // has to win over the upper one. The row has room up to 3 and stays at 2.
    EXPECT_EQ(grid.ValidateGridPosition(wide, parent, {3, 2}), (engine::Vector2{1, 2}));
    EXPECT_EQ(GridHelper::ValidateGridPositionWithoutCollision(wide, parent, {3, 2}), (engine::Vector2{1, 2}));
    const auto tall = Candidate({2, 5});
    EXPECT_EQ(grid.ValidateGridPosition(tall, parent, {2, 4}), (engine::Vector2{2, 1}));
    EXPECT_EQ(GridHelper::ValidateGridPositionWithoutCollision(tall, parent, {2, 4}), (engine::Vector2{2, 1}));
}

TEST_F(GridPlacement, AResizeOutsideTheVisibleGridKeepsTheCurrentSize)
{
    const auto parent = Parent({4, 4});
    const auto control = Child(parent, "c", {2, 2}, {1, 1});
    // The four positions step over the left, top, right and bottom edge in turn, with the other
    // axis kept valid.
    for (const engine::Vector2 pos : {engine::Vector2{0, 2}, engine::Vector2{2, 0}, engine::Vector2{5, 2}, engine::Vector2{2, 5}}) {
        EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, pos, {2, 2}), (GSize{1, 1})) << pos.x << "," << pos.y;
    }
    EXPECT_EQ(grid.ValidateGridOuterSize(control, parent, {4, 4}, {1, 1}), (GSize{1, 1})) << "the last cell is inside";
}

TEST_F(GridPlacement, AScrollPanelWhoseChildrenFitNoRowOrColumnStillGrows)
{
    struct Case {
        const char* name;
        Orientation direction;
        GSize child;
        int count;
        GSize expected;
    };
    // A child too large for the fixed side still counts as one per line: six columns plus a spare
    // make 7, and five rows plus a spare make 6. Children of size zero must not lead to a division
    // by zero; the 4 rows expected equal what nine 1 x 1 children need, 3 rows and a spare.
    for (const Case& c : {Case{"children taller than the grid", Orientation::Horizontal, {1, 5}, 6, {7, 3}},
                          Case{"children wider than the grid", Orientation::Vertical, {6, 1}, 5, {4, 6}},
                          Case{"lines of no size", Orientation::Vertical, {0, 0}, 9, {4, 4}}}) {
        const auto panel = Parent({4, 3});
        grid.AutoResizeScrollPanelToDefault(panel, c.direction, c.child, c.count);
        EXPECT_EQ(panel->InnerSize().Value(), c.expected) << c.name;
        const auto expanded = Parent({4, 3});
        grid.TryExpandScrollPanel(expanded, c.direction, c.child, c.count);
        // Only the area is compared here: 12 is the starting 4 x 3, so the panel may grow but not
        // lose cells.
        EXPECT_GE(expanded->InnerSize().Value().width * expanded->InnerSize().Value().height, 12.0F) << c.name;
    }
}

TEST_F(GridPlacement, AScreenGridWithoutAPhysicalCellSizeIsTheSmallestControl)
{
    // With zero dots per inch a physical length comes out as zero pixels, which cannot be used to
    // divide the screen into cells.
    PVA::Core::AndroidMetrics::SetXDPI(0);
    PVA::Core::AndroidMetrics::SetYDPI(0);
    const auto parent = Parent({10, 10});
    const auto button = Child(parent, "b", {1, 1}, {2, 2});
    EXPECT_EQ(grid.GetGridInnerSizeBasedOnScreenSize(button, 0, GSize{1080, 1920}), (GSize{1, 1}));
    auto box = WidgetTest::NewTyped("box", ControlType::Checkbox);
    ModelTest::Attach(parent, box);
    EXPECT_EQ(grid.GenerateCompoundGridInnerSize(box), (GSize{1, 1}));
    // The density outlives the fixture, so it is reset by hand. The checks above are EXPECT for
    // that reason to matter: a failing ASSERT would return early and leave zero density to later
    // tests in the process.
    PVA::Core::AndroidMetrics::Reset();
}

TEST_F(GridPlacement, ACompoundCheckboxRoundsItsCellsHalfToEven)
{
    PVA::Core::AndroidMetrics::SetXDPI(254);
    PVA::Core::AndroidMetrics::SetYDPI(254);
    GridHelper helper{nullptr, GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}, 9}};
    const auto parent = Parent({10, 10});
    parent->CellSize().SetValue(90);  // 9 mm at 254 dpi
    auto box = WidgetTest::NewTyped("box", ControlType::Checkbox);
    ModelTest::Attach(parent, box);
    // Parent cells and physical cells are both 90 wide, so the outer size carries over one to one
    // before rounding. Half to even turns 2.5 into 2 and 3.5 into 4; rounding halves up would give
    // 3 and 4.
    box->OuterSize().SetValue({2.5F, 3.5F});
    EXPECT_EQ(helper.GenerateCompoundGridInnerSize(box), (GSize{2, 4}));
    auto button = WidgetTest::NewTyped("button", ControlType::Button);
    ModelTest::Attach(parent, button);
    EXPECT_EQ(helper.GenerateCompoundGridInnerSize(button), (GSize{1, 1})) << "other kinds: the smallest control";
    PVA::Core::AndroidMetrics::Reset();
}

TEST_F(GridPlacement, AnEmptyPanelThatChangesScrollDirectionShowsItsVisibleGrid)
{
    const auto [parent, panel] = PanelOfCellsOf10({4, 3}, {4, 12});
    grid.ChangePanelScrollDirection(panel, Orientation::Horizontal);
    // With no children to hold, the 12 rows are dropped and the inner grid returns to the 4 x 3
    // cells that the outer size shows.
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{4, 3}));
    Child(panel, "c", {1, 1}, {1, 1});
    grid.ChangePanelScrollDirection(panel, Orientation::Horizontal);
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{4, 3})) << "one child fits without growing";
}

} // namespace
} // namespace GridPlacementTest
