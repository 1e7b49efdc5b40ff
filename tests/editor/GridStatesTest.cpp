#include "model/kinds/KindsTestKit.h"
#include "model/widgets/WidgetTestKit.h"

#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/controllers/ControlsController.h"
#include "editor/controllers/GridController.h"
#include "editor/services/ControlDropInterruption.h"
#include "editor/services/ControlInputManager.h"
#include "editor/services/GridFacadeHelper.h"
#include "editor/states/GridDraggingState.h"
#include "editor/states/GridDraggingStateArgs.h"
#include "editor/states/GridResizeState.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/GridHelper.h"
#include "support/ManualGridDrag.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GridStatesTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::GridController;
using PVA::Core::Controllers::GridStateController;
using PVA::Core::Services::ControlDropInterruption;
using PVA::Core::Services::ControlDropInterruptionType;
using PVA::Core::Services::ControlInputManager;
using PVA::Core::Services::GridFacadeHelper;
using Anchor = PVA::GUI::GridHelper::GridPositionAnchor;
namespace States = PVA::Core::States;
using ControlPtr = std::shared_ptr<ControlModel>;

using GridDragTest::ManualTrackerFactory;
using StubFacade = GridDragTest::DrawnFacade;

// The control under the finger is set by the test.
class DropHelper final : public GridFacadeHelper {
public:
    using GridFacadeHelper::GridFacadeHelper;
    ControlPtr underFinger;

protected:
    ControlPtr GetGridUnderFinger(const ControlPtr&) const override { return underFinger; }
};

class GridStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        container.Bind<engine::Scene>().FromInstance(scene);
        container.Bind<PVA::GUI::GridHelper>().FromInstance(helper);
        container.Bind<GridController>().FromInstance(grid);
        container.Bind<PVA::Core::Controllers::ControlsController>().FromInstance(controls);
        container.BindFactory<PVA::GUI::IGridDraggHelper::Factory>().FromFactory<ManualTrackerFactory>();
        container.Bind<GridStateController>().FromInstance(*machine);
        container.Bind<ControlInputManager>().FromInstance(input);
        container.Bind<GridFacadeHelper>().FromInstance(drop);
        PVA::Core::StateManager::SetContainer(&container);
        undo.emplace(container);
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts.push_back(data.Message); });
        root->ResizeInner({6, 6});
        root->BeginEdit();
        Touch();
    }
    void TearDown() override { PVA::Core::StateManager::SetContainer(nullptr); }

    static ControlPtr Child(const ControlPtr& parent, const std::string& uid, engine::Vector2 pos, GSize size,
                            ControlType type = ControlType::Panel)
    {
        auto child = WidgetTest::NewTyped(uid, type);
        ModelTest::Attach(parent, child);
        child->Position().SetValue(pos);
        child->OuterSize().SetValue(size);
        child->SetFacade(std::make_shared<StubFacade>());
        child->BeginEdit();
        return child;
    }
    static void Lock(const ControlPtr& control) { WidgetTest::AddAttribute(control, PropertyType::General, AttributeType::Locked, true); }

    static void Step(engine::Vector2 delta) { ManualTrackerFactory::last->step(delta); }
    void Touch()
    {
        scene.PointerDown(0, {10, 10});
        scheduler.RunFrame();
    }
    // The finger lifts; the machine notices it once the touch has ended.
    void Release()
    {
        scene.PointerUp(0, {10, 10});
        scheduler.RunFrame();
        scheduler.RunFrame();
        machine->Tick();
    }
    engine::Vector2 PositionOf(const ControlPtr& control) const { return control->Position().Value(); }

    engine::Container container;
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Scene scene{scheduler};
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    GridController grid{helper};
    KindsTest::FakeControlsController controls;
    std::unique_ptr<GridStateController> machine = std::make_unique<GridStateController>(container);
    ControlInputManager input{*machine};
    DropHelper drop{helper, grid, *machine, input};
    std::optional<PVA::Core::Services::EditorUndoRedoStackService> undo;
    engine::Subscription toasts;
    std::vector<std::string> toastTexts;
    ControlPtr root = WidgetTest::NewTyped("root", ControlType::Panel);
};

TEST_F(GridStatesTest, ADragMovesCellByCellAndOneUndoPutsTheControlBack)
{
    const auto control = Child(root, "c", {1, 1}, {1, 1});
    int started = 0;
    int ended = 0;
    auto onStart = States::GridDraggingState::SubscribeToStartMoving([&](const ControlPtr&) { ++started; });
    auto onEnd = States::GridDraggingState::SubscribeToEndMoving([&](const ControlPtr&) { ++ended; });
    std::vector<States::GridStateType> announced;
    auto onState = GridStateController::OnStateChanged().Subscribe([&](States::GridStateType type) { announced.push_back(type); });

    machine->SetState(States::GridStateType::Dragging, control);
    EXPECT_EQ(input.LastDraggedControl(), control->Facade());
    Step({1, 0});
    Step({1, 1});
    EXPECT_EQ(PositionOf(control), (engine::Vector2{3, 2}));
    machine->Tick();
    EXPECT_EQ(machine->CurrentGridState()->StateType(), States::GridStateType::Dragging) << "the finger is still down";
    Release();

    EXPECT_EQ(machine->CurrentGridState()->StateType(), States::GridStateType::Default);
    EXPECT_EQ(announced, (std::vector{States::GridStateType::Dragging, States::GridStateType::Default}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(undo->CanUndo());
    undo->Undo();
    EXPECT_EQ(PositionOf(control), (engine::Vector2{1, 1}));
    EXPECT_FALSE(undo->CanUndo()) << "one command for the whole drag";
    undo->Redo();
    EXPECT_EQ(PositionOf(control), (engine::Vector2{3, 2}));
}

TEST_F(GridStatesTest, ADropOverAnOccupiedCellSnapsBackToTheLastFreeOne)
{
    const auto control = Child(root, "c", {1, 1}, {1, 1});
    Child(root, "taken", {3, 1}, {1, 1});
    machine->SetState(States::GridStateType::Dragging, control);
    Step({1, 0});
    Step({1, 0});
    EXPECT_EQ(PositionOf(control), (engine::Vector2{3, 1})) << "overlaps are allowed while dragging";
    Release();
    EXPECT_EQ(PositionOf(control), (engine::Vector2{2, 1}));
    undo->Undo();
    EXPECT_EQ(PositionOf(control), (engine::Vector2{1, 1}));
}

TEST_F(GridStatesTest, ADragIsClampedIntoTheParent)
{
    const auto control = Child(root, "c", {5, 1}, {2, 1});
    machine->SetState(States::GridStateType::Dragging, control);
    Step({1, -1});
    EXPECT_EQ(PositionOf(control), (engine::Vector2{5, 1}));
}

TEST_F(GridStatesTest, ADragWithoutAStepPublishesNothing)
{
    const auto control = Child(root, "c", {2, 2}, {1, 1});
    machine->SetState(States::GridStateType::Dragging, control);
    Release();
    EXPECT_FALSE(undo->CanUndo());
}

TEST_F(GridStatesTest, ADragStartedFromAPresetIsRecordedEvenWithoutAStep)
{
    const auto control = Child(root, "c", {2, 2}, {1, 1});
    machine->SetState(States::GridStateType::Dragging, States::GridDraggingStateArgs{control, false});
    Release();
    EXPECT_TRUE(undo->CanUndo());
    EXPECT_EQ(PositionOf(control), (engine::Vector2{2, 2}));
}

TEST_F(GridStatesTest, AControlInALockedPanelDoesNotMoveAndTellsWhy)
{
    const auto panel = Child(root, "panel", {1, 1}, {4, 4});
    panel->ResizeInner({4, 4});
    Lock(panel);
    const auto control = Child(panel, "c", {1, 1}, {1, 1});
    machine->SetState(States::GridStateType::Dragging, control);
    Step({1, 0});
    Step({1, 0});
    EXPECT_EQ(PositionOf(control), (engine::Vector2{1, 1}));
    EXPECT_EQ(toastTexts, (std::vector<std::string>(2, "Panel locked. Unlock panel to move controls.")));
}

TEST_F(GridStatesTest, ADropIntoAPanelIsOneUndoBackToWhereTheDragStarted)
{
    const auto target = Child(root, "target", {3, 1}, {3, 3});
    target->ResizeInner({3, 3});
    const auto control = Child(root, "c", {1, 1}, {1, 1});
    machine->SetState(States::GridStateType::Dragging, control);
    drop.underFinger = target;
    Step({1, 0});
    EXPECT_EQ(control->ParentControl(), target);
    EXPECT_EQ(input.DropTargetControl(), target->Facade());
    EXPECT_EQ(machine->CurrentGridState()->StateType(), States::GridStateType::Dragging) << "reloaded, not left";
    drop.underFinger = nullptr;
    Release();
    const engine::Vector2 dropped = PositionOf(control);

    undo->Undo();
    EXPECT_EQ(control->ParentControl(), root);
    EXPECT_EQ(PositionOf(control), (engine::Vector2{1, 1})) << "where the drag took it from, not the cell it left from";
    EXPECT_FALSE(undo->CanUndo()) << "one command for the whole drag";
    undo->Redo();
    EXPECT_EQ(control->ParentControl(), target);
    EXPECT_EQ(PositionOf(control), dropped);
}

TEST_F(GridStatesTest, ALockedDropTargetRefusesTheControlWithAToast)
{
    const auto locked = Child(root, "locked", {3, 1}, {3, 3});
    Lock(locked);
    const auto control = Child(root, "c", {1, 1}, {1, 1});
    machine->SetState(States::GridStateType::Dragging, control);
    drop.underFinger = locked;
    Step({1, 0});
    EXPECT_EQ(control->ParentControl(), root);
    EXPECT_EQ(input.DropTargetControl(), nullptr);
    EXPECT_EQ(toastTexts, (std::vector<std::string>{"Panel locked. Unlock panel to add controls."}));
}

TEST(ControlDropInterruptionTest, RefusesByTheRulesInOrder)
{
    const auto panel = WidgetTest::NewTyped("panel", ControlType::Panel);
    const auto toggleBar = WidgetTest::NewTyped("bar", ControlType::ToggleBar);
    const auto onlyButton = WidgetTest::NewTyped("only", ControlType::Button);
    ModelTest::Attach(toggleBar, onlyButton);
    const auto tabs = WidgetTest::NewTyped("tabs", ControlType::Tabs);
    const auto tab1 = WidgetTest::NewTyped("tab1", ControlType::Tab);
    const auto tab2 = WidgetTest::NewTyped("tab2", ControlType::Tab);
    for (const auto& child : {tab1, tab2}) {
        ModelTest::Attach(tabs, child);
    }
    for (const char* uid : {"b1", "b2"}) {
        ModelTest::Attach(tabs, WidgetTest::NewTyped(uid, ControlType::Button));
    }
    const auto inTab1 = WidgetTest::NewTyped("in1", ControlType::Label);
    ModelTest::Attach(tab1, inTab1);
    const auto inTab1Panel = WidgetTest::NewTyped("p1", ControlType::Panel);
    ModelTest::Attach(tab1, inTab1Panel);
    const auto lockedOuter = WidgetTest::NewTyped("lockedOuter", ControlType::Panel);
    WidgetTest::AddAttribute(lockedOuter, PropertyType::General, AttributeType::Locked, true);
    const auto innerOfLocked = WidgetTest::NewTyped("inner", ControlType::Panel);
    ModelTest::Attach(lockedOuter, innerOfLocked);
    const auto free = WidgetTest::NewTyped("free", ControlType::Label);

    struct Case {
        const char* name;
        ControlPtr control;
        ControlPtr under;
        bool refused;
        ControlDropInterruptionType type;
    };
    const Case cases[] = {
        {"nothing under the finger", free, nullptr, false, ControlDropInterruptionType::DragLastFromToggleBar},
        {"the last button of a toggle bar", onlyButton, panel, true, ControlDropInterruptionType::DragLastFromToggleBar},
        {"from one tab to another", inTab1, tab2, true, ControlDropInterruptionType::DragBetweenTabs},
        {"inside the same tab", inTab1, inTab1Panel, false, ControlDropInterruptionType::DragLastFromToggleBar},
        {"a panel inside a locked panel", free, innerOfLocked, true, ControlDropInterruptionType::UnderControlLocked},
        {"a free panel", free, panel, false, ControlDropInterruptionType::DragLastFromToggleBar},
    };
    ControlDropInterruption rules;
    for (const Case& c : cases) {
        ControlDropInterruptionType type = ControlDropInterruptionType::UnderControlLocked;
        EXPECT_EQ(rules.IsNeedToInterrupt(c.control, c.under, type), c.refused) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
}

TEST_F(GridStatesTest, ResizeHandlesGrowAndShrinkFromTheirEdge)
{
    struct Case {
        const char* name;
        Anchor handle;
        engine::Vector2 start;
        GSize size;
        engine::Vector2 step;
        engine::Vector2 endPos;
        GSize endSize;
    };
    const Case cases[] = {
        {"1-wide, left handle to the right", Anchor::MiddleLeft, {3, 3}, {1, 1}, {1, 0}, {3, 3}, {1, 1}},
        {"1-wide, left handle to the left", Anchor::MiddleLeft, {3, 3}, {1, 1}, {-1, 0}, {2, 3}, {2, 1}},
        {"upper right, up and right", Anchor::UpperRight, {2, 3}, {1, 1}, {1, -1}, {2, 2}, {2, 2}},
        {"lower right grows", Anchor::LowerRight, {2, 2}, {1, 1}, {1, 1}, {2, 2}, {2, 2}},
        {"lower center ignores x", Anchor::LowerCenter, {2, 2}, {2, 2}, {1, 0}, {2, 2}, {2, 2}},
        {"upper left shrinks", Anchor::UpperLeft, {2, 2}, {3, 3}, {1, 1}, {3, 3}, {2, 2}},
    };
    for (const Case& c : cases) {
        const auto control = Child(root, c.name, c.start, c.size);
        Touch();
        input.StartResizeControl(control, c.handle);
        Step(c.step);
        EXPECT_EQ(PositionOf(control), c.endPos) << c.name;
        EXPECT_EQ(control->OuterSize().Value(), c.endSize) << c.name;
        Release();
        root->RemoveChildModel(control);
    }
}

TEST_F(GridStatesTest, EveryResizeIsStackedAndUndoRestoresTheSize)
{
    const auto control = Child(root, "c", {1, 1}, {1, 1});
    input.StartResizeControl(control, Anchor::LowerRight);
    Release();
    EXPECT_TRUE(undo->CanUndo()) << "stacked even without a change";
    undo->Undo();

    Touch();
    input.StartResizeControl(control, Anchor::LowerRight);
    Step({1, 1});
    Step({1, 0});
    Release();
    EXPECT_EQ(control->OuterSize().Value(), (GSize{3, 2}));
    undo->Undo();
    EXPECT_EQ(control->OuterSize().Value(), (GSize{1, 1}));
}

TEST_F(GridStatesTest, AControlInALockedPanelIsNotResized)
{
    const auto panel = Child(root, "panel", {1, 1}, {4, 4});
    panel->ResizeInner({4, 4});
    Lock(panel);
    const auto control = Child(panel, "c", {1, 1}, {1, 1});
    input.StartResizeControl(control, Anchor::LowerRight);
    Step({1, 1});
    EXPECT_EQ(control->OuterSize().Value(), (GSize{1, 1}));
    EXPECT_EQ(toastTexts, (std::vector<std::string>{"Panel locked. Unlock panel to resize controls."}));
}

} // namespace
} // namespace GridStatesTest
