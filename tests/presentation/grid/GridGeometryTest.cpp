/*
 * Checks the arithmetic that turns screens and controls into grid cells: cell sizes, cell centres,
 * padding, default grids and the conversion between screen and GUI coordinates. The grid tests
 * build controls without views and replace the screen by one of fixed size, so expected values
 * follow from the numbers in each case. The screen tests use a real canvas and pointer input
 * instead. Density and DPI are shared static settings, so a test that changes them affects later
 * ones unless they are set again.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/GridDecimal.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/grid/ScreenHelper.h"
#include "presentation/rendering/PVAView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace GridGeometryTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::GridHelper;

// Makes a control with the given columns and rows; the flag turns on scrolling, which changes how
// its cells are sized.
std::shared_ptr<WidgetTest::TypedControl> Grid(ControlType type, GSize inner, bool scrollVertical = false)
{
    auto control = WidgetTest::NewTyped("g", type);
    control->ResizeInner(inner);
    control->IsScrollable().SetValue(scrollVertical);
    return control;
}

// A screen whose virtual screen is the given size.
class FixedScreen final : public PVA::GUI::ScreenHelper {
public:
    explicit FixedScreen(GSize size) : size_(size) {}
    // Overriding this one method takes margins, bars and the canvas out of the calculation.
    GSize GetVirtualScreenSize() const override { return size_; }

private:
    GSize size_;
};

class GridGeometry : public ::testing::Test {
protected:
    // Sets the density again before each test of this fixture, because the padding test leaves it
    // at 2.5.
    void SetUp() override { PVA::Core::AndroidMetrics::SetDensity(1); }
    GridHelper grid;
};

// The cell is the smaller of width / columns and height / rows. 1080 / 17 is 63.529, which
// rounding would make 63.53; cutting keeps the cells from exceeding the screen. A zero column
// count must not lead to a division.
TEST_F(GridGeometry, CellSizesAreTruncatedToTwoDecimals)
{
    struct Case {
        const char* name;
        GSize screen;
        GSize inner;
        float expected;
    };
    const Case cases[] = {
        {"17 x 5 on 1080 x 300 takes the smaller side", {1080, 300}, {17, 5}, 60},
        {"1080 / 17 is cut, not rounded", {1080, 2000}, {17, 5}, 63.52F},
        {"3 x 3 in 1000 x 1000", {1000, 1000}, {3, 3}, 333.33F},
        {"a zero inner size gives 0", {1000, 1000}, {0, 3}, 0},
    };
    for (const Case& c : cases) {
        // The grid is given no pointer to this screen, yet the expected sizes depend on it, so it
        // has to be alive during the call below.
        FixedScreen screen(c.screen);
        const auto panel = Grid(ControlType::MainPanel, c.inner);
        EXPECT_FLOAT_EQ(grid.SetGridInnerCellSize(panel), c.expected) << c.name;
    }
}

// Width sets the cell: 400 / 4 = 100. A height of 250 leaves 50 after two rows, exactly half a
// cell, and the size stays. A height of 270 leaves 70, so the cell shrinks to 91.25 and nearly
// three rows fit.
TEST_F(GridGeometry, AVerticalScrollGridShrinksItsCellsOnlyWhenMoreThanHalfACellIsLeft)
{
    struct Case {
        GSize viewport;
        float expected;
    };
    for (const Case c : {Case{{400, 250}, 100}, Case{{400, 270}, 91.25F}}) {
        FixedScreen screen(c.viewport);
        const auto panel = Grid(ControlType::MainPanel, {4, 12}, true);
        EXPECT_FLOAT_EQ(grid.SetGridInnerCellSize(panel), c.expected) << c.viewport.height;
    }
}

// Rows count downwards while GUI y grows upwards, with the origin in the grid's centre. In a 2 x 2
// grid with cells of 50, the centres lie 25 from the middle, so cell {1, 1} is at {-25, 25}.
TEST_F(GridGeometry, CellCentresAndChildPositionsFlipRowsToGuiY)
{
    const auto parent = Grid(ControlType::Panel, {2, 2});
    parent->CellSize().SetValue(50);
    EXPECT_EQ(GridHelper::GetGridCellPosition(parent, {1, 1}, {0, 0}), (engine::Vector2{-25, 25}));
    EXPECT_EQ(GridHelper::GetGridCellPosition(parent, {2, 2}, {0, 0}), (engine::Vector2{25, -25}));

    // The same flip for a child control: its position depends on the parent's cell size, 100 here,
    // which puts a one-cell child 50 from the centre.
    const auto outer = Grid(ControlType::Panel, {2, 2});
    outer->CellSize().SetValue(100);
    auto child = WidgetTest::NewTyped("c", ControlType::Button);
    ModelTest::Attach(outer, child);
    child->Position().SetValue({1, 1});
    child->OuterSize().SetValue({1, 1});
    EXPECT_EQ(GridHelper::GetControlPositionRelativeParent(child), (engine::Vector2{-50, 50}));
    child->Position().SetValue({2, 2});
    EXPECT_EQ(GridHelper::GetControlPositionRelativeParent(child), (engine::Vector2{50, -50}));
    EXPECT_EQ(GridHelper::GetControlPositionRelativeParent(outer), (engine::Vector2{0, 0})) << "no parent";
}

TEST_F(GridGeometry, PaddingComesFromThePaddingSizeTimesDensity)
{
    const auto panel = Grid(ControlType::Panel, {2, 2});
    EXPECT_EQ(GridHelper::GetGridPaddingOffset(panel), (engine::Vector2{0, 0}));
    WidgetTest::AddAttribute(panel, PropertyType::Padding, AttributeType::Size, 4);
    // The padding value stays in its own unit, 4, and the offset is scaled by density: 4 x 2.5 =
    // 10 on both axes.
    PVA::Core::AndroidMetrics::SetDensity(2.5F);
    EXPECT_EQ(GridHelper::GetControlPaddingValue(panel), 4);
    EXPECT_EQ(GridHelper::GetGridPaddingOffset(panel), (engine::Vector2{10, 10}));
    EXPECT_EQ(GridHelper::GetGridPaddingOffset(Grid(ControlType::MainPanel, {2, 2})), (engine::Vector2{0, 0})) << "main panel";
}

// Two whole rows of 100 fit into 270, so the height is 200 and the remaining 70 is dropped. The
// width is not on the scroll axis and takes all four columns.
TEST_F(GridGeometry, AScrollGridShowsOnlyTheWholeCellsAlongItsAxis)
{
    FixedScreen screen({400, 270});
    const auto panel = Grid(ControlType::MainPanel, {4, 12}, true);
    panel->CellSize().SetValue(100);
    EXPECT_EQ(GridHelper::GetMainPanelSizeIgnoringScrollContent(panel, {4, 12}), (engine::Vector2{400, 200}));
}

TEST_F(GridGeometry, TheBestFitIsTheOuterScreenSizeInCellsHalvesToEven)
{
    struct Case {
        const char* name;
        GSize outer;
        float cellSize;
        GSize expected;
    };
    // The parent's cells are 10 units, so the outer screen size is the outer size times 10.
    const Case cases[] = {
        {"whole cells", {3, 2}, 10, {3, 2}},
        {"2.5 rounds down to even, 1.5 up", {5, 3}, 20, {2, 2}},
        {"3.5 rounds up to even", {7, 1}, 20, {4, 0}},
        {"thirds round to nearest", {2, 2}, 6, {3, 3}},
        {"no cell size keeps the current grid", {3, 2}, 0, {5, 7}},
    };
    for (const Case& c : cases) {
        auto parent = Grid(ControlType::Panel, {10, 10});
        parent->CellSize().SetValue(10);
        auto control = WidgetTest::NewTyped("c", ControlType::Panel);
        ModelTest::Attach(parent, control);
        control->ResizeOuter(c.outer);
        // A cell size of 0 cannot be divided by, so the fallback {5, 7} passed below comes back
        // unchanged.
        control->CellSize().SetValue(c.cellSize);
        EXPECT_EQ(GridHelper::GetBestFitInnerSize(control, {5, 7}), c.expected) << c.name;
    }
}

TEST_F(GridGeometry, TheDefaultGridFollowsThePhysicalCellAndHoldsTheChildren)
{
    // 254 dots per inch is 10 per millimetre, which makes a cell of 9 mm 90 units wide: 1080 / 90
    // = 12 columns, and 1920 / 90 = 21.3 gives 21 rows.
    PVA::Core::AndroidMetrics::SetXDPI(254);
    PVA::Core::AndroidMetrics::SetYDPI(254);
    FixedScreen screen({1080, 1920});
    const GridHelper helper(&screen, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}, 9});
    auto panel = WidgetTest::NewTyped("p", ControlType::Panel);
    // 9 mm cells of 90 units: 12 columns and 21 rows match the screen's aspect best.
    EXPECT_EQ(helper.GetControlDefaultInnerSize(panel), (GSize{12, 21}));
    auto child = WidgetTest::NewTyped("c", ControlType::Button);
    ModelTest::Attach(panel, child);
    // The child starts in column 13 and is two wide, so it ends in column 14. It ends in row 2,
    // well inside the 21 rows, so they stay.
    child->Position().SetValue({13, 2});
    child->OuterSize().SetValue({2, 1});
    EXPECT_EQ(helper.GetControlDefaultInnerSize(panel), (GSize{14, 21})) << "raised to the furthest child's column";
    auto main = WidgetTest::NewTyped("m", ControlType::MainPanel);
    EXPECT_EQ(helper.GetControlDefaultInnerSize(main), (GSize{17, 5})) << "the landscape main panel";
    // The fixture's SetUp sets the density alone, so the DPI values must be reset here or they
    // would carry over into later tests.
    PVA::Core::AndroidMetrics::Reset();
}

// Binary floats carry a tail, as 0.1F is stored as about 0.10000000149. Entering at seven digits
// removes it, so 0.1 x 3 is exactly 0.30, and the cut to two decimals works on the decimal value.
TEST(GridDecimalTest, EntersFloatsAtSevenDigitsAndTruncates)
{
    using PVA::GUI::GridDecimal;
    EXPECT_EQ((GridDecimal::FromFloat(1080) / GridDecimal::FromFloat(17)).ToDecimal2().ToString(), "63.52");
    EXPECT_EQ((GridDecimal::FromFloat(0.1F) * GridDecimal::FromFloat(3)).ToDecimal2().ToString(), "0.30");
    EXPECT_EQ((GridDecimal::FromFloat(-7) / GridDecimal::FromFloat(2)).ToDecimal2().ToString(), "-3.50");
    EXPECT_EQ(GridDecimal::FromFloat(2.5F).TruncateToInteger(), 2);
}

TEST(ScreenGeometryTest, TheVirtualScreenLeavesMarginsAndBars)
{
    engine::SceneHarness scene({1080, 1920});
    PVA::GUI::ScreenHelper screen(scene.RootCanvas(), {150, 0, {0.25F, 0.25F}});
    EXPECT_EQ(screen.ScreenSize(), (GSize{1080, 1920}));
    // The width loses 10 and the height 10 plus the 150 given for the bar: 1920 - 160 = 1760.
    EXPECT_EQ(screen.GetVirtualScreenSize(), (GSize{1070, 1760}));
    EXPECT_EQ(screen.ScreenPosToGui({0, 0}), (engine::Vector2{-540, -960}));
    EXPECT_EQ(screen.ScreenPosToGui({540, 960}), (engine::Vector2{0, 0}));
    EXPECT_EQ(PVA::GUI::ScreenHelper::CanvasOrientation(), PVA::Core::States::ApplicationOrientation::P);
    // A quarter of 10 x 7 is 2.5 x 1.75, cut to 2 x 1.
    EXPECT_EQ(screen.GetEntitySizeBasedOnRealDeviceSize({10, 7}), (GSize{2, 1}));

    // A rectangle 20 units past the right edge comes back 20 units; past the bottom it stays,
    // except when the bars count.
    auto& box = scene.GetScene().CreateObject("box", &scene.RootCanvas());
    box.Transform().SetSizeDelta({100, 100});
    // The box is 100 wide and the right screen edge is at 540, so this centre puts its right side
    // at 560. The call returns the corrected position, 490, rather than the distance to move.
    box.Transform().SetAnchoredPosition({540 - 50 + 20, 0});
    EXPECT_EQ(screen.GelOffscreenOffsetForRect(box.Transform()), (engine::Vector2{490, 0}));
    box.Transform().SetAnchoredPosition({0, -960 + 50 - 20});
    EXPECT_EQ(screen.GelOffscreenOffsetForRect(box.Transform()), (engine::Vector2{0, -930}));
    // This variant writes the new position into the transform itself. The box ends with its lower
    // side at -885, which is 75 above the bottom of the screen at -960.
    screen.NormalizeGuiContent_IncludeUiPanels(box.Transform(), 0);
    EXPECT_EQ(box.Transform().AnchoredPosition(), (engine::Vector2{0, -835}));
}

// The swapped screen is 2400 wide and 1080 high, so its width is 2.22 times its height.
TEST(ScreenGeometryTest, OppositeOrientationAspectIsHeightOverWidth)
{
    engine::SceneHarness scene({1080, 2400});
    PVA::GUI::ScreenHelper screen(scene.RootCanvas());
    EXPECT_FLOAT_EQ(screen.GetAspectModForOppositeOrientation().width, 2400.0F / 1080.0F);
}

// Two layers as the app has them: the layout under everything and the chrome's bar along the
// bottom 200 pixels, tagged as the GUI layer.
TEST(ScreenGeometryTest, ATouchIsInTheGuiOverTheTaggedLayerAndThePinchCentreIsBetweenTwoFingers)
{
    engine::SceneHarness scene({1080, 1920});
    PVA::GUI::ScreenHelper screen(scene.RootCanvas());
    const auto layer = [&](const char* name, const char* tag, engine::Vector2 size, engine::Vector2 at) -> engine::SceneObject& {
        auto& object = scene.GetScene().CreateObject(name, &scene.RootCanvas());
        object.SetTag(tag);
        object.Transform().StretchToFill();
        object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::GraphicRaycaster>();
        object.AddComponent<PVA::GUI::PVAView>();
        // The layer itself has nothing to hit. The image on this child gives the raycaster an area
        // of the chosen size and place.
        auto& surface = scene.GetScene().CreateObject("Surface", &object);
        surface.Transform().SetSizeDelta(size);
        surface.Transform().SetAnchoredPosition(at);
        surface.AddComponent<engine::Image>();
        return object;
    };
    // Pointer positions go through float conversions, so a small tolerance replaces exact
    // equality.
    const auto ExpectNear = [](engine::Vector2 got, engine::Vector2 expected) {
        EXPECT_NEAR(got.x, expected.x, 0.01F);
        EXPECT_NEAR(got.y, expected.y, 0.01F);
    };
    layer("Layout", "Untagged", {1080, 1920}, {0, 0});
    // A height of 200 centred at -860 covers -960 to -760, which is screen y from 0 to 200.
    layer("Chrome", PVA::GUI::AppLayerBaseView::GuiTag, {1080, 200}, {0, -860});
    scene.Step();
    EXPECT_EQ(screen.GuiTagName(), "GUI");

    EXPECT_TRUE(screen.IsInputInGui()) << "no finger tests the point (0, 0), on the bar";
    // Without fingers the screen point (0, 0) is used, which is the lower-left corner in GUI
    // units.
    ExpectNear(screen.GetPointBetweenFingers_Gui(), {-540, -960});
    scene.PointerDown({540, 1000});
    scene.Step();
    EXPECT_FALSE(screen.IsInputInGui()) << "over the layout";
    ExpectNear(screen.GetPointBetweenFingers_Gui(), {0, 40});
    // The centre of (540, 1000) and (100, 100) is (320, 550). The second finger is on the bar, yet
    // the answer stays with the first one over the layout.
    scene.PointerDown({100, 100}, 1);
    scene.Step();
    EXPECT_FALSE(screen.IsInputInGui()) << "the first finger decides";
    ExpectNear(screen.GetPointBetweenFingers_Gui(), {320 - 540, 550 - 960});
    // With the first finger lifted, the one at (100, 100) takes over the decision.
    scene.PointerUp({540, 1000});
    scene.Step();
    EXPECT_TRUE(screen.IsInputInGui()) << "the finger left is on the bar";
    scene.PointerUp({100, 100}, 1);
}

} // namespace
} // namespace GridGeometryTest
