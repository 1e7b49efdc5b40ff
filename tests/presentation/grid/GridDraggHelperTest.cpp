/*
 * Drives a simulated finger across a scene and checks the cell steps the drag tracker reports from
 * it. Each test presses the finger, starts monitoring a control and then alternates between moving
 * the finger and collecting the steps of one frame. The control itself is not moved by a step, so
 * the distance to the finger stays as it is between frames.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/GridDraggHelper.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/grid/ScreenHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GridDraggHelperTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::GridDraggHelper;
using Anchor = PVA::GUI::GridHelper::GridPositionAnchor;

// A 1080 x 1920 screen whose GUI origin is its centre; without a view the control's reference
// point is the GUI origin, so the finger's GUI position is its distance from that point.
class GridDraggHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With cells of 40 units, a step needs a distance of more than 20.
        parent->CellSize().SetValue(40);
        ModelTest::Attach(parent, control);
    }

    void Finger(engine::Vector2 gui)
    {
        // Adding half the screen size turns a position relative to the centre into screen pixels.
        const engine::Vector2 screenPos{540 + gui.x, 960 + gui.y};
        // The first call presses the finger and later ones move the same pointer, so a test must
        // place the finger before it starts monitoring.
        if (down) {
            scene.GetScene().PointerMove(0, screenPos);
        } else {
            scene.GetScene().PointerDown(0, screenPos);
            down = true;
        }
        scene.Step();
    }
    // The steps reported on the next frame.
    std::vector<engine::Vector2> NextFrame()
    {
        // Finger runs a frame of its own, which may already report a step. Clearing first leaves
        // the steps of this frame.
        steps.clear();
        scene.Step();
        return steps;
    }
    GridDraggHelper::StepCallback Record()
    {
        return [this](engine::Vector2 step) { steps.push_back(step); };
    }

    engine::SceneHarness scene{{1080, 1920}};
    PVA::GUI::ScreenHelper screen{scene.RootCanvas()};
    PVA::GUI::GridHelper geometry{nullptr};
    // Declared after the geometry, screen and scene it is built from.
    GridDraggHelper tracker{geometry, scene.GetScheduler(), screen, scene.GetScene()};
    std::shared_ptr<ControlModel> parent = WidgetTest::NewTyped("parent", ControlType::Panel);
    std::shared_ptr<ControlModel> control = WidgetTest::NewTyped("c", ControlType::Panel);
    std::vector<engine::Vector2> steps;
    bool down = false;
};

using Steps = std::vector<engine::Vector2>;

// 20 units is exactly half a cell and gives nothing; 21 gives one step. A distance of 100 is two
// and a half cells, yet still one step in that frame. Diagonal distances step on both axes
// together.
TEST_F(GridDraggHelperTest, AStepIsAHalfCellAndOneUnitAtMostOneCellPerFrame)
{
    Finger({0, 0});
    tracker.StartMonitoringResizing(control, Anchor::UpperLeft, Record());
    EXPECT_EQ(NextFrame(), Steps{}) << "on the reference point";
    Finger({20, 0});
    EXPECT_EQ(NextFrame(), Steps{});
    Finger({21, 0});
    EXPECT_EQ(NextFrame(), (Steps{{1, 0}}));
    Finger({0, 100});
    EXPECT_EQ(NextFrame(), (Steps{{0, -1}})) << "up is towards lower rows, one per frame";
    Finger({-43, -43});
    EXPECT_EQ(NextFrame(), (Steps{{-1, 1}}));
}

// Resizing measures from the reference point, moving from where the finger was at the start. Held
// at 30, the finger at 50 is 20 away and at 51 it is 21.
TEST_F(GridDraggHelperTest, AMoveComparesWithWhereTheFingerHeldTheControl)
{
    Finger({30, 0});
    tracker.StartMonitoringMovement(control, Record());
    EXPECT_EQ(NextFrame(), Steps{});
    Finger({50, 0});
    EXPECT_EQ(NextFrame(), Steps{}) << "20 units from where it held the control";
    Finger({51, 0});
    EXPECT_EQ(NextFrame(), (Steps{{1, 0}}));
}

TEST_F(GridDraggHelperTest, NothingIsReportedAfterDisposeOrWithoutAParent)
{
    Finger({100, 0});
    tracker.StartMonitoringMovement(control, Record());
    Finger({200, 0});
    // The finger is already 100 units from where it held the control, so without Dispose the next
    // frame would report a step.
    tracker.Dispose();
    EXPECT_EQ(NextFrame(), Steps{});

    const auto orphan = WidgetTest::NewTyped("orphan", ControlType::Panel);
    tracker.StartMonitoringResizing(orphan, Anchor::LowerRight, Record());
    Finger({300, 300});
    EXPECT_EQ(NextFrame(), Steps{});
}

} // namespace
} // namespace GridDraggHelperTest
