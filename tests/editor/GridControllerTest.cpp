/*
 * GridController is driven on small trees of real control models, with stub facades in place of
 * views and grid states that only carry their type. Cells count from 1, sizes are columns by rows,
 * and a control's outer size is measured in cells of its parent. Parent and Child write start
 * values directly into the models, then a call to the controller changes them, and the tests read
 * position, sizes and cell announcements back. The controller looks up the grid state through the
 * static StateManager, so the fixture publishes a container there and removes it afterwards.
 */
#include "model/widgets/WidgetTestKit.h"

#include "editor/controllers/GridController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/container/Container.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "network/models/NetworkEntityModel.h"
#include "presentation/grid/GridHelper.h"
#include "runtime/dynamic/DynamicClusterGridLayout.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

namespace GridControllerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::GridController;
namespace States = PVA::Core::States;

// A control needs a live facade with a visible view to take its cells in a free-place search.
// Visibility can be switched here, so that the view can be hidden as well as the model.
class StubFacade final : public IControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return active; }
    void SetViewActive(bool value) override { active = value; }
    bool active = true;
};

// Carries a state type for the controller to read, with entering, updating and leaving doing
// nothing.
class QuietGridState final : public States::GridState {
public:
    explicit QuietGridState(States::GridStateType type) : GridState(type) {}
    States::StateEntityType StateEntityType() const override { return States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

class GridControllerTest : public ::testing::Test {
protected:
    // The state controller is bound before the container is published, so whoever asks the
    // StateManager finds it, and a Default state is set so that moves recompute cells.
    void SetUp() override
    {
        container.Bind<PVA::Core::Controllers::GridStateController>().FromInstance(gridStates);
        PVA::Core::StateManager::SetContainer(&container);
        SetGridState(States::GridStateType::Default);
    }
    // The StateManager keeps a plain pointer in static storage, and the container dies with the
    // fixture; left in place, the pointer would dangle into the next test. Tests that already
    // cleared it are not disturbed.
    void TearDown() override { PVA::Core::StateManager::SetContainer(nullptr); }

    void SetGridState(States::GridStateType type) { gridStates.SetState(std::make_unique<QuietGridState>(type)); }

    // A panel without a parent of its own. Its uid is the same each time, so a test with two of
    // them has to rename one.
    static std::shared_ptr<ControlModel> Parent(GSize inner)
    {
        auto parent = WidgetTest::NewTyped("parent", ControlType::Panel);
        parent->ResizeInner(inner);
        return parent;
    }
    // Position and size go straight into the model, without the controller's clamping or collision
    // checks. A test can therefore start from overlapping children, or from a place outside the
    // parent.
    static std::shared_ptr<ControlModel> Child(const std::shared_ptr<ControlModel>& parent, const std::string& uid, engine::Vector2 pos,
                                               GSize size)
    {
        auto child = WidgetTest::NewTyped(uid, ControlType::Panel);
        ModelTest::Attach(parent, child);
        child->Position().SetValue(pos);
        child->OuterSize().SetValue(size);
        // Without a facade the child would not count as an obstacle when free cells are searched.
        child->SetFacade(std::make_shared<StubFacade>());
        return child;
    }
    // Counts the cell announcements of a control.
    static int CellAnnouncements(const std::shared_ptr<ControlModel>& control, const std::function<void()>& action)
    {
        // The subscription lives until this function returns, so announcements made while the
        // control was being set up, or after the action, are not counted.
        int count = 0;
        auto subscription = control->OnGridCellsChanged()->Subscribe([&count] { ++count; });
        action();
        return count;
    }

    engine::Container container;
    PVA::Core::Controllers::GridStateController gridStates;
    // Of these settings the tests below rely on 24 x 24 as the largest inner size, and on 4 x 4
    // inside and 2 x 2 outside as the sizes of a new control. The controller is built on the
    // helper, so the helper comes first.
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    GridController grid{helper};
};

// Construction alone publishes the controller, both under its own type and under the interface
// that callers use.
TEST_F(GridControllerTest, PublishesItselfAsBothInstances)
{
    EXPECT_EQ(GridController::Instance(), &grid);
    EXPECT_EQ(IGridController::Instance(), &grid);
}

// Zero is not a cell and is refused. The current cell is accepted but causes no announcement, so
// success does not imply that something moved. A column of 9 is clamped: in 6 columns a control 1
// wide can start at 6 at the latest.
TEST_F(GridControllerTest, PositionRequestsOfZeroOrTheCurrentCellMoveNothing)
{
    const auto parent = Parent({6, 6});
    const auto control = Child(parent, "c", {2, 2}, {1, 1});
    EXPECT_FALSE(grid.TryChangeGridPosition(control, {0, 0}));
    EXPECT_EQ(CellAnnouncements(control, [&] { EXPECT_TRUE(grid.TryChangeGridPosition(control, {2, 2})); }), 0);
    EXPECT_EQ(control->Position().Value(), (engine::Vector2{2, 2}));
    EXPECT_TRUE(grid.TryChangeGridPosition(control, {9, 3}));
    EXPECT_EQ(control->Position().Value(), (engine::Vector2{6, 3})) << "clamped into the parent";
}

// The position changes in these states as well; only the recomputation is held back, as it would
// otherwise run for each step of the finger.
TEST_F(GridControllerTest, DuringADragOrResizeAMoveDoesNotRecomputeTheCells)
{
    const auto parent = Parent({6, 6});
    const auto control = Child(parent, "c", {1, 1}, {1, 1});
    for (const auto state : {States::GridStateType::Dragging, States::GridStateType::Resize}) {
        SetGridState(state);
        // Asks for one column further than now, 2 and then 3. Repeating the current cell would
        // also give no announcement and so prove nothing about the state.
        const float x = control->Position().Value().x + 1;
        EXPECT_EQ(CellAnnouncements(control, [&] { EXPECT_TRUE(grid.TryChangeGridPosition(control, {x, 1})); }), 0);
        EXPECT_EQ(control->Position().Value().x, x);
    }
    SetGridState(States::GridStateType::Default);
    EXPECT_EQ(CellAnnouncements(control, [&] { EXPECT_TRUE(grid.TryChangeGridPosition(control, {5, 1})); }), 1);
}

// The control is 3 x 2 and dropped at (5, 4), so it wants columns 5 to 7 and rows 4 to 5. An
// obstacle at (7, 4) blocks that, and it goes to column 3, which keeps the finger's column 5 as
// its last. With (3, 4) taken too, moving up to rows 3 and 4 still meets (7, 4), so it ends one
// row lower at (5, 5).
TEST_F(GridControllerTest, ADropTriesTheCellsAroundTheFingerInOrder)
{
    struct Case {
        const char* name;
        std::vector<engine::Vector2> obstacles;
        engine::Vector2 expected;
    };
    const Case cases[] = {
        {"free where dropped", {}, {5, 4}},
        {"shifted left by its width", {{7, 4}}, {3, 4}},
        {"left and up blocked: below", {{7, 4}, {3, 4}}, {5, 5}},
    };
    for (const Case& c : cases) {
        const auto parent = Parent({10, 10});
        // Starts at the bottom left, clear of the drop and of the places tried around it, so an
        // unmoved control cannot pass for a correct one.
        const auto control = Child(parent, "c", {1, 8}, {3, 2});
        int n = 0;
        for (const auto& at : c.obstacles) {
            Child(parent, "o" + std::to_string(++n), at, {1, 1});
        }
        grid.SetGridPositionToUserInput_CheckCollisions(control, {5, 4});
        EXPECT_EQ(control->Position().Value(), c.expected) << c.name;
    }
}

// With vertical scrolling the step goes into the columns, with horizontal scrolling into the rows.
// The horizontal case is the telling one: a fixed 4 x 4 grid would also have gained a column.
TEST_F(GridControllerTest, AStepOfTheInnerSizeFollowsTheScrollDirection)
{
    for (const auto& [orientation, expected] :
         {std::pair{Orientation::Vertical, GSize{5, 4}}, std::pair{Orientation::Horizontal, GSize{4, 5}}}) {
        const auto panel = Parent({4, 4});
        panel->IsScrollable().SetValue(true);
        panel->ChangeScrollOrientation(orientation);
        grid.TryChangeGridInnerSizeIncrementally(panel, 1, false);
        EXPECT_EQ(panel->InnerSize().Value(), expected);
    }
}

// Without scrolling, the step goes to the axis that leaves the cells larger. From 5 x 3 on a 1 x 1
// square, 6 x 3 gives cells of 1/6 and 5 x 4 gives 1/5, so a row is added. From 4 x 4 both choices
// give 1/5, and the tie goes to the columns. From 4 x 1 the height cannot shrink, so a column
// goes.
TEST_F(GridControllerTest, AStepOfTheInnerSizeKeepsTheLargerCells)
{
    struct Case {
        const char* name;
        GSize inner;
        int step;
        GSize expected;
    };
    // A control without a parent covers a square screen of 1 x 1.
    const Case cases[] = {
        {"equal cells: a column", {4, 4}, 1, {5, 4}},
        {"6 x 3 or 5 x 4: the larger cells", {5, 3}, 1, {5, 4}},
        {"height at its minimum: a column less", {4, 1}, -1, {3, 1}},
    };
    for (const Case& c : cases) {
        const auto panel = Parent(c.inner);
        grid.TryChangeGridInnerSizeIncrementally(panel, c.step, false);
        EXPECT_EQ(panel->InnerSize().Value(), c.expected) << c.name;
    }
}

// An excessive request is cut, not refused, and only on the axis concerned: 30 columns become 24
// while the 5 rows stay.
TEST_F(GridControllerTest, AnInnerSizeBeyondTheLimitIsAppliedAsTheLimit)
{
    const auto panel = Parent({4, 4});
    grid.TryChangeGridInnerSize(panel, {30, 5}, GSizeProp::Both, false);
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{24, 5}));
}

// While a control is hidden its cells are free for others, so its old place may be gone when it
// returns. The search runs along a row before going down, which gives (2, 1) and not (1, 2).
TEST_F(GridControllerTest, ARestoredControlWhosePlaceIsTakenGoesToTheFirstFreeCell)
{
    const auto parent = Parent({3, 3});
    const auto hidden = Child(parent, "hidden", {1, 1}, {1, 1});
    hidden->SetVisibility(false);
    Child(parent, "taker", {1, 1}, {1, 1});
    // Restoring has to settle the place and the visibility together, otherwise the control would
    // show up on top of the taker.
    grid.RestoreHiddenControl(hidden);
    EXPECT_TRUE(hidden->IsVisible().Value());
    EXPECT_EQ(hidden->Position().Value(), (engine::Vector2{2, 1}));
}

// The only cell is taken, so the control stays hidden rather than overlapping; the caller gets no
// error and can tell only from the visibility.
TEST_F(GridControllerTest, ARestoreWithoutRoomLeavesTheControlHidden)
{
    const auto parent = Parent({1, 1});
    const auto hidden = Child(parent, "hidden", {1, 1}, {1, 1});
    hidden->SetVisibility(false);
    Child(parent, "taker", {1, 1}, {1, 1});
    grid.RestoreHiddenControl(hidden);
    EXPECT_FALSE(hidden->IsVisible().Value());
}

// Anchoring moves only the siblings the control now covers, each to a free place: never onto the
// control or onto one another; with no room for them nothing moves.
TEST_F(GridControllerTest, AnchoringMovesTheControlToAnEdgeAndOnlyTheCoveredSiblingsToFreeCells)
{
    // Siblings are given as position and size, and "after" lists their expected positions in the
    // same order. The control itself is 3 x 1 in each case.
    struct Case {
        const char* name;
        ControlAnchorOption anchor;
        GSize inner;
        engine::Vector2 start;
        std::vector<std::pair<engine::Vector2, GSize>> siblings;
        engine::Vector2 anchored;
        std::vector<engine::Vector2> after;
    };
    // Right keeps the row and ends at the edge: 10 - 3 + 1 = column 8. Left goes to (1, 1). A
    // covered sibling is first tried past the control: column 2 plus the width 3 gives 5. In the
    // third case 1 + 3 = 4 is taken, so the first free cell, (5, 1), is used. In the last one the
    // control would cover part of a 2 x 2 sibling for which no 2 x 2 space remains, so even the
    // control stays.
    const std::vector<Case> cases{
        {"right: the covered siblings go to distinct free cells, the other stays", ControlAnchorOption::Right, {10, 4}, {2, 2},
         {{{8, 2}, {1, 1}}, {{9, 2}, {1, 1}}, {{5, 3}, {1, 1}}}, {8, 2}, {{1, 1}, {2, 1}, {5, 3}}},
        {"left: a covered sibling moves beside the control", ControlAnchorOption::Left, {10, 4}, {5, 3}, {{{2, 1}, {2, 1}}, {{7, 3}, {1, 1}}},
         {1, 1}, {{5, 1}, {7, 3}}},
        {"left: beside is taken, so the first free cell", ControlAnchorOption::Left, {6, 2}, {4, 2}, {{{1, 1}, {1, 1}}, {{4, 1}, {1, 1}}},
         {1, 1}, {{5, 1}, {4, 1}}},
        {"no room for a covered sibling: nothing moves", ControlAnchorOption::Right, {5, 2}, {1, 1}, {{{4, 1}, {2, 2}}, {{1, 2}, {3, 1}}}, {1, 1},
         {{4, 1}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parent = Parent(c.inner);
        const auto control = Child(parent, "c", c.start, {3, 1});
        std::vector<std::shared_ptr<ControlModel>> siblings;
        for (std::size_t i = 0; i < c.siblings.size(); ++i) {
            siblings.push_back(Child(parent, "s" + std::to_string(i), c.siblings[i].first, c.siblings[i].second));
        }
        grid.AnchorControlInsideParent(control, c.anchor);
        EXPECT_EQ(control->Position().Value(), c.anchored);
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            EXPECT_EQ(siblings[i]->Position().Value(), c.after[i]) << siblings[i]->Uid();
        }
        // Compares the children in pairs, the control included, so an overlap is caught even if it
        // lies between two siblings that were both moved.
        const auto children = parent->Children();
        for (const auto& one : children) {
            for (const auto& other : children) {
                if (one != other) {
                    EXPECT_FALSE(one->IsGridIntersect(other->GetBounds())) << one->Uid() << " overlaps " << other->Uid();
                }
            }
        }
    }
}

// Growth runs from the control's own cell to the right and down. From column 3 to the sibling at 7
// there are columns 3 to 6, a width of 4; the free columns 1 and 2 are not used. The second call
// keeps that width and adds rows 3 to 6.
TEST_F(GridControllerTest, ExtendingGrowsToTheNearestObstacleOrTheEdge)
{
    const auto parent = Parent({10, 6});
    const auto control = Child(parent, "c", {3, 3}, {1, 1});
    Child(parent, "s", {7, 3}, {1, 1});
    grid.ExtendControlToParentFreeSpace(control, ControlExtendOption::Horizontally);
    EXPECT_EQ(control->OuterSize().Value(), (GSize{4, 1}));
    grid.ExtendControlToParentFreeSpace(control, ControlExtendOption::Vertically);
    EXPECT_EQ(control->OuterSize().Value(), (GSize{4, 4})) << "6 rows asked, 4 left from row 3";
}

// The return value tells whether the size changed, not whether the request was valid. From (4, 4)
// in a 4 x 4 parent only one cell is left, so 3 x 3 is cut to 1 x 1, which the control already
// has.
TEST_F(GridControllerTest, AnOuterSizeThatValidatesToTheCurrentOneChangesNothing)
{
    const auto parent = Parent({4, 4});
    const auto control = Child(parent, "c", {4, 4}, {1, 1});
    EXPECT_FALSE(grid.TryChangeGridOuterSize(control, {1, 1}, nullptr, false));
    EXPECT_FALSE(grid.TryChangeGridOuterSize(control, {3, 3}, nullptr, false)) << "no room from the last cell";
    const auto roomy = Child(parent, "r", {1, 1}, {1, 1});
    EXPECT_TRUE(grid.TryChangeGridOuterSize(roomy, {2, 2}, nullptr, false));
    EXPECT_EQ(roomy->OuterSize().Value(), (GSize{2, 2}));
}

// The old position is not carried over: (3, 3) would be free in the new parent, yet the control
// goes to the first free cell, (3, 1), after the one covering columns 1 and 2. The old parent must
// lose the child in the same call.
TEST_F(GridControllerTest, ReparentingPutsTheControlInTheNewParentsFirstFreeCell)
{
    const auto from = Parent({4, 4});
    const auto to = Parent({4, 4});
    // Both panels came from Parent with the same uid, so one is renamed to keep them apart.
    to->SetUid("to");
    Child(to, "taken", {1, 1}, {2, 1});
    const auto control = Child(from, "c", {3, 3}, {1, 1});
    EXPECT_TRUE(grid.GridCanBeParent(to, control));
    EXPECT_FALSE(grid.GridCanBeParent(from, control)) << "already its parent";
    EXPECT_FALSE(grid.GridCanBeParent(control, control));
    grid.TryChangeGridParent(control, to);
    EXPECT_EQ(control->ParentControl(), to);
    EXPECT_EQ(from->GetChildrenCount(), 0);
    EXPECT_EQ(control->Position().Value(), (engine::Vector2{3, 1}));
}

// A child's cell size follows from its parent's: two cells of 100 make 200 across, and four inner
// columns make 50 each. The top panel's size is therefore set by hand before the recursion starts
// below it.
TEST_F(GridControllerTest, CellsAreSetDownTheTreeBeforeTheyAreDrawn)
{
    const auto top = WidgetTest::NewTyped("top", ControlType::Panel);
    top->ResizeInner({2, 2});
    top->CellSize().SetValue(100);
    const auto inner = Child(top, "inner", {1, 1}, {2, 2});
    inner->ResizeInner({4, 4});
    grid.SetGridModelCellsRecursive(inner, true);
    EXPECT_FLOAT_EQ(inner->CellSize().Value(), 50) << "two cells of 100 split in four";
}

TEST_F(GridControllerTest, NewGridsGetTheDefaultSizesInTheFirstFreeCell)
{
    PVA::Core::StateManager::SetContainer(nullptr);  // landscape
    // With no container published the orientation falls back to landscape, and the main panel gets
    // its inner size for that orientation.
    const auto panel = WidgetTest::NewTyped("main", ControlType::MainPanel);
    grid.InitializeWidgetMainPanel(panel);
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{17, 5}));

    const auto parent = Parent({3, 3});
    Child(parent, "taken", {1, 1}, {1, 1});
    // Starts at (0, 0), which is not a cell, so the position found below can only come from the
    // initialization. A 2 x 2 control in this 3 x 3 parent has (2, 1) as its first place clear of
    // (1, 1).
    const auto control = Child(parent, "new", {0, 0}, {1, 1});
    grid.InitializeControlGrid(control, parent);
    EXPECT_EQ(control->InnerSize().Value(), (GSize{4, 4}));
    EXPECT_EQ(control->OuterSize().Value(), (GSize{2, 2}));
    EXPECT_EQ(control->Position().Value(), (engine::Vector2{2, 1})) << "(1, 1) is taken";
    EXPECT_TRUE(grid.TryChangeGridPosition(control, {2, 2})) << "moves without the app's machines";
}

// What is recorded is the part of the grid that fits the panel without scrolling. The panel is 4 x
// 3 cells of 10, so 40 x 30; its own cells are 10 as well, so 4 x 3 of its 4 x 12 grid are
// visible.
TEST_F(GridControllerTest, TheDesktopGetsAScrollGridsInnerSizeWithoutScrolling)
{
    const auto outer = Parent({10, 10});
    outer->CellSize().SetValue(10);
    const auto panel = Child(outer, "p", {1, 1}, {4, 3});
    panel->ResizeInner({4, 12});
    panel->CellSize().SetValue(10);
    // Without the app's machines the current orientation is landscape.
    PVA::Core::StateManager::SetContainer(nullptr);
    // The same record serves both calls: the first leaves the size at zero because the panel does
    // not scroll, the second fills in landscape only and leaves portrait untouched.
    PVA::Network::NetworkEntityModel record;
    grid.PrepareLayoutGridForNetwork(panel, record);
    EXPECT_EQ(record.GetGridProps(States::ApplicationOrientation::L)->InnerSize, GSize::Zero) << "not scrollable";
    panel->IsScrollable().SetValue(true);
    grid.PrepareLayoutGridForNetwork(panel, record);
    EXPECT_EQ(record.GetGridProps(States::ApplicationOrientation::L)->InnerSize, (GSize{4, 3}));
    EXPECT_EQ(record.GetGridProps(States::ApplicationOrientation::P)->InnerSize, GSize::Zero);
}

// A fractional outer size is a share of the parent's grid: half of 10 x 6 gives 5 x 3 cells. That
// is 50 x 30, and with a 2 x 2 inner grid the smaller of 25 and 15 becomes the cell size. Inner
// size and position are taken from the preset as they are.
TEST_F(GridControllerTest, APresetGivenInFractionsTakesThatShareOfItsParent)
{
    const auto parent = Parent({10, 6});
    parent->CellSize().SetValue(10);
    const auto preset = WidgetTest::NewTyped("preset", ControlType::Panel);
    preset->OuterSize().SetValue({0.5F, 0.5F});
    preset->ResizeInner({2, 2});
    preset->Position().SetValue({4, 2});
    const auto control = Child(parent, "c", {1, 1}, {1, 1});
    grid.InitializePresetControl(control, parent, preset, true);
    EXPECT_EQ(control->OuterSize().Value(), (GSize{5, 3}));
    EXPECT_EQ(control->InnerSize().Value(), (GSize{2, 2}));
    EXPECT_EQ(control->Position().Value(), (engine::Vector2{4, 2}));
    EXPECT_FLOAT_EQ(control->CellSize().Value(), 15) << "3 cells of 10 split in 2";
}

// Visible items fill the two columns row by row in the order of their numbers: 1 at (1, 1), 2 at
// (2, 1), 3 at (1, 2). A panel that does not scroll keeps its positions but still has its
// children's cells recalculated.
TEST_F(GridControllerTest, RefreshingAScrollPanelLaysItsVisibleItemsOutByNumber)
{
    PVA::Control::Dynamic::DynamicClusterGridLayout aligner;
    // The fixture's controller has no aligner, so a second one is built with it. The aligner is
    // declared first and so outlives the controller that points to it.
    GridController aligning{helper, &aligner};
    struct Case {
        const char* name;
        bool scrolls;
        engine::Vector2 third; // where item "3", first among the children, ends up
    };
    for (const Case& c : {Case{"a scroll panel is laid out again", true, {1, 2}}, Case{"a fixed panel keeps its places", false, {3, 3}}}) {
        const auto parent = Parent({2, 4});
        parent->IsScrollable().SetValue(c.scrolls);
        parent->DynamicOrderChildByIdAscending = true;
        // The children are attached as 3, 1, hidden, 2, so laying them out in child order would
        // fail. The start at (3, 3) lies outside the two columns, which makes an untouched
        // position easy to tell from a new one.
        const auto third = Child(parent, "c3", {3, 3}, {1, 1});
        const auto first = Child(parent, "c1", {2, 4}, {1, 1});
        const auto hidden = Child(parent, "h", {1, 1}, {1, 1});
        const auto second = Child(parent, "c2", {1, 4}, {1, 1});
        third->SetDynamicData(std::make_shared<DynamicControlData>("3", "", "", false));
        first->SetDynamicData(std::make_shared<DynamicControlData>("1", "", "", false));
        second->SetDynamicData(std::make_shared<DynamicControlData>("2", "", "", false));
        // The hidden child sits on (1, 1) and must not hold that cell, since item 1 is expected
        // there.
        hidden->SetVisibility(false);
        const int announced = CellAnnouncements(second, [&] { aligning.RefreshScrollPanel(parent); });
        EXPECT_EQ(third->Position().Value(), c.third) << c.name;
        EXPECT_EQ(hidden->Position().Value(), (engine::Vector2{1, 1})) << c.name << ": a hidden child is left out";
        EXPECT_GT(announced, 0) << c.name << ": the children's cells are recalculated";
        if (c.scrolls) {
            EXPECT_EQ(first->Position().Value(), (engine::Vector2{1, 1}));
            EXPECT_EQ(second->Position().Value(), (engine::Vector2{2, 1}));
        }
    }
    // A missing parent has to be tolerated; the line passes if the call simply returns.
    aligning.RefreshScrollPanel(nullptr);
}

} // namespace
} // namespace GridControllerTest
