// Copies of controls made over frames, and the editor's dummy highlight of cloneable controls.
#include "app/widgets/ModeFixture.h"
#include "editor/cloning/ControlsCloneController.h"
#include "editor/cloning/ControlsStateController.h"
#include "editor/cloning/DynamicControlHighlightState.h"
#include "editor/cloning/DynamicControlHighlightedService.h"
#include "editor/controllers/GridController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/IControlFacade.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/grid/GridHelper.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ControlCloningTest {
namespace {

using EditorTest::QuietGridState;
using EditorTest::RecordingSorter;
using EditorTest::StubFacade;

using namespace PVA::Core::Models;
using PVA::Core::Controllers::ControlsStateController;
using PVA::Core::Controllers::DynamicControlHighlightedService;
using PVA::Core::Services::ControlsCloneController;
using PVA::Core::States::AppModeType;
using PVA::Core::States::DynamicControlHighlightState;
using ControlPtr = std::shared_ptr<ControlModel>;

// Everything runs on a clock and scheduler owned by the fixture, so no frame passes unless a test
// calls Frame. The declaration order of the members matters: the scheduler takes the clock, the
// cloner takes scheduler and grid, the states take the cloner, and the highlight service takes the
// states. Members are destroyed in reverse, so a user goes before what it uses.
class ControlCloningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Scheduler::SetCurrent(&scheduler);
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container.Bind<PVA::Core::Controllers::GridStateController>().FromInstance(gridStates);
        // The bindings come before this call and the first Resolve, inside SetMode, comes after
        // it.
        container.FinishComposition();
        PVA::Core::StateManager::SetContainer(&container);
        // Editor mode is the starting point because dummies are made there; a test for another
        // mode calls SetMode again before it highlights.
        SetMode(AppModeType::Editor);
        gridStates.SetState(std::make_unique<QuietGridState>());
        cloner.SetFacadeMaker([](const ControlPtr& clone, const ControlPtr&) { clone->SetFacade(std::make_shared<StubFacade>()); });
    }
    void TearDown() override
    {
        // Both globals point at members of this fixture, so they are cleared while those members
        // still exist; otherwise the next test would start with dangling pointers.
        PVA::Core::StateManager::SetContainer(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    void SetMode(AppModeType mode) { container.Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(mode, std::string("w1")); }
    // Moves the clock first and then runs exactly one frame, so work done in that frame already
    // sees the new time. A long step crosses a timeout in a single frame, without running the
    // frames in between.
    void Frame(engine::Duration step = std::chrono::milliseconds(16))
    {
        clock.Advance(step);
        scheduler.RunFrame();
    }
    // Gives the panel the same outer and inner size, so a child's room can be counted straight
    // from the one size passed in. With withFacade false the panel has no facade, the condition
    // that keeps a clone job waiting.
    ControlPtr Panel(const std::string& uid, GSize inner, bool withFacade = true)
    {
        auto panel = WidgetTest::NewTyped(uid, ControlType::Panel);
        ModelTest::Attach(mainPanel, panel);
        panel->OuterSize().SetValue(inner);
        panel->ResizeInner(inner);
        if (withFacade) {
            panel->SetFacade(std::make_shared<StubFacade>());
        }
        return panel;
    }
    // The child starts in cell {1, 1}, the first one, since positions count from one: a control
    // two cells wide there covers columns 1 and 2, and its neighbour starts at 3.
    static ControlPtr Child(const ControlPtr& parent, const std::string& uid, GSize size)
    {
        auto control = WidgetTest::NewTyped(uid, ControlType::Panel);
        ModelTest::Attach(parent, control);
        control->Move({1, 1});
        control->OuterSize().SetValue(size);
        control->SetFacade(std::make_shared<StubFacade>());
        return control;
    }
    static ControlPtr Master(const ControlPtr& parent, const std::string& uid, GSize size)
    {
        auto master = Child(parent, uid, size);
        master->SetCloneable(true);
        return master;
    }
    // Raises the static event instead of calling the service, so the request travels through the
    // highlights member into the states member, as the tests then read from HighlightState.
    static void Highlight(const ControlPtr& control, bool on)
    {
        PVA::Core::Signals::DynamicControlHighlightEvent::Invoke({control, on, false});
    }
    // The cast gives null whenever the current state is of another type, which the tests read as
    // nothing being highlighted. The pointer belongs to the state controller and has to be fetched
    // again after a change of highlight.
    DynamicControlHighlightState* HighlightState() const { return dynamic_cast<DynamicControlHighlightState*>(states.CurrentState()); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Container container;
    PVA::Core::Controllers::GridStateController gridStates;
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    PVA::Core::Controllers::GridController grid{helper};
    ControlsCloneController cloner{{scheduler, grid, nullptr, {"_dc", "_dt"}}};
    RecordingSorter sorter;
    ControlsStateController states{cloner, grid, scheduler, &sorter};
    DynamicControlHighlightedService highlights{states};
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    ControlPtr mainPanel = WidgetTest::AddMainPanel(widget, "main");
};

// The parent has six columns and the original covers 1 and 2. The copies take 3 to 4 and 5 to 6,
// and a third would have to start at column 7, so three requested copies yield two.
TEST_F(ControlCloningTest, CopiesComeOnePerFrameAndAnIndexWithoutPlaceCostsNoFrame)
{
    const auto parent = Panel("row", {6, 1});
    const auto original = Child(parent, "orig", {2, 1});
    // The optional tells a callback that has not run from one that ran with an empty list.
    std::optional<std::vector<ControlPtr>> done;
    cloner.CloneControl(original, 3, [&](const std::vector<ControlPtr>& clones) { done = clones; }, nullptr);

    Frame();
    EXPECT_EQ(parent->Children().size(), 2u);
    Frame();
    EXPECT_EQ(parent->Children().size(), 3u);
    EXPECT_FALSE(done);
    Frame();
    ASSERT_TRUE(done) << "the third index found no place and ended the job";
    ASSERT_EQ(done->size(), 2u);
    EXPECT_EQ((*done)[0]->Position().Value(), (engine::Vector2{3, 1}));
    EXPECT_EQ((*done)[1]->Position().Value(), (engine::Vector2{5, 1}));
    EXPECT_NE((*done)[0]->Uid(), "orig");
    EXPECT_NE((*done)[0]->Uid(), (*done)[1]->Uid());
    EXPECT_EQ(parent->InnerSize().Value(), (GSize{6, 1})) << "a panel that does not scroll is not grown";
}

TEST_F(ControlCloningTest, AJobWaitsForTheParentsFacadeAndGivesUpSilentlyAfterTwentyFiveSeconds)
{
    const auto waiting = Panel("waiting", {4, 1}, false);
    const auto original = Child(waiting, "a", {1, 1});
    int completed = 0;
    int canceled = 0;
    cloner.CloneControl(original, 1, [&](const std::vector<ControlPtr>&) { ++completed; }, [&] { ++canceled; });
    // Two seconds are well inside the limit, so the job is still alive but has added nothing: the
    // one child is the original.
    Frame(std::chrono::seconds(2));
    EXPECT_EQ(waiting->Children().size(), 1u);
    waiting->SetFacade(std::make_shared<StubFacade>());
    Frame();
    Frame();
    EXPECT_EQ(completed, 1) << "done once the facade exists";

    // The counters are shared with the first half, so completed staying at 1 below means that this
    // second job did not report.
    const auto never = Panel("never", {4, 1}, false);
    cloner.CloneControl(Child(never, "b", {1, 1}), 1, [&](const std::vector<ControlPtr>&) { ++completed; }, [&] { ++canceled; });
    Frame();
    // One step of 26 seconds passes the limit. The facade arrives only afterwards, and the two
    // frames that follow would be enough for a job still waiting to finish, as they were for the
    // first panel.
    Frame(std::chrono::seconds(26));
    never->SetFacade(std::make_shared<StubFacade>());
    Frame();
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(canceled, 0) << "giving up calls neither callback";
    EXPECT_EQ(never->Children().size(), 1u);
}

TEST_F(ControlCloningTest, TheDummiesFillTheParentsVisibleAreaTwice)
{
    struct Case {
        GSize parent;
        GSize master;
        int dummies;
    };
    // The count is whole columns times whole rows, doubled. A 1x1 master fits 4 * 3 = 12 times,
    // giving 24; a 2x2 master in 5x3 fits 2 * 1 = 2 times, giving 4, with the leftover column and
    // row unused; a master 4 wide does not fit in 3 columns, giving 0.
    for (const Case& c : {Case{{4, 3}, {1, 1}, 24}, Case{{5, 3}, {2, 2}, 4}, Case{{3, 3}, {4, 1}, 0}}) {
        const auto parent = Panel("p", c.parent);
        const auto master = Child(parent, "m", c.master);
        // A state built directly, outside the controller, because only its arithmetic is asked for
        // and nothing is highlighted.
        DynamicControlHighlightState state(cloner, grid, scheduler, &sorter);
        EXPECT_EQ(state.GetDummyControlCount(master), c.dummies) << c.parent.width << "x" << c.parent.height;
    }
}

// Three 4x1 rows fit in the 4x3 list, so one set is 6 dummies, and with the master the list has 7
// children. A second set would make it 12 dummies. All six are there after two frames, so they do
// not arrive one per frame as the copies of CloneControl do.
TEST_F(ControlCloningTest, HighlightingTwiceMakesOneSetOfDummies)
{
    const auto list = Panel("list", {4, 3});
    const auto master = Master(list, "m", {4, 1});
    Highlight(master, true);
    Highlight(master, true);
    Frame();
    Frame();
    ASSERT_NE(HighlightState(), nullptr);
    EXPECT_EQ(HighlightState()->DummyCount("m"), 6u);
    EXPECT_EQ(list->Children().size(), 7u);

    // A single off ends a highlight that was switched on twice: requests for the same control are
    // not counted. The dummies go at once, without a frame in between.
    Highlight(master, false);
    EXPECT_EQ(HighlightState(), nullptr) << "the last highlight off returns to Default";
    EXPECT_EQ(list->Children().size(), 1u) << "the dummies are gone";
}

// Each 4x1 panel holds two 2x1 controls, so each master gets four dummies.
TEST_F(ControlCloningTest, HidingOneHighlightedControlClearsOnlyItsOwnDummies)
{
    const auto first = Panel("first", {4, 1});
    const auto second = Panel("second", {4, 1});
    const auto a = Master(first, "a", {2, 1});
    const auto b = Master(second, "b", {2, 1});
    Highlight(a, true);
    Highlight(b, true);
    Frame();
    Frame();
    ASSERT_NE(HighlightState(), nullptr);
    ASSERT_EQ(HighlightState()->DummyCount("a"), 4u);

    // It is the parent panel that is hidden, not the master itself, and the highlight of the
    // master inside goes with it. No frame is run before the checks, so this has to happen within
    // the call.
    first->SetVisibility(false);
    ASSERT_NE(HighlightState(), nullptr) << "b is still highlighted";
    EXPECT_EQ(HighlightState()->DummyCount("a"), 0u);
    EXPECT_EQ(HighlightState()->DummyCount("b"), 4u);
    EXPECT_FALSE(highlights.IsControlHighlighted(a));
    EXPECT_TRUE(highlights.IsControlHighlighted(b));
}

// The dummies sit beside their master: a new master size, or a new inner size or scroll direction
// of its parent, lays the parent out again two frames later, once per burst; nothing else does.
TEST_F(ControlCloningTest, ASizeOrDirectionChangeLaysTheDummiesOutAgain)
{
    struct Case {
        const char* name;
        std::function<void(const ControlPtr& list, const ControlPtr& master, const ControlPtr& other)> change;
        bool laidOut;
    };
    const Case cases[] = {
        {"MasterOuterSize", [](const ControlPtr&, const ControlPtr& master, const ControlPtr&) { master->ResizeOuter({2, 1}); }, true},
        {"ParentInnerSize", [](const ControlPtr& list, const ControlPtr&, const ControlPtr&) { list->ResizeInner({4, 6}); }, true},
        {"ParentScrollDirection",
         [](const ControlPtr& list, const ControlPtr&, const ControlPtr&) { list->ChangeScrollOrientation(Orientation::Horizontal); }, true},
        {"ABurstOnce",
         [](const ControlPtr& list, const ControlPtr& master, const ControlPtr&) {
             // Three changes that would each cause a layout, made before any frame runs; the
             // expected list still holds the panel's uid once.
             master->ResizeOuter({2, 1});
             list->ChangeScrollOrientation(Orientation::Horizontal);
             list->ResizeInner({4, 6});
         },
         true},
        {"MasterMoved", [](const ControlPtr&, const ControlPtr& master, const ControlPtr&) { master->Move({2, 2}); }, false},
        {"AnotherPanel", [](const ControlPtr&, const ControlPtr&, const ControlPtr& other) { other->ResizeInner({4, 6}); }, false},
        {"HighlightEndsFirst",
         [](const ControlPtr&, const ControlPtr& master, const ControlPtr&) {
             // The size change has already asked for a layout when the highlight ends, so the
             // pending request must be dropped and not run on a list without dummies.
             master->ResizeOuter({2, 1});
             Highlight(master, false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name goes into each uid because panels of earlier cases stay attached to the
        // main panel, and both DummyCount and the sorter's record identify controls by uid.
        const auto list = Panel(std::string("list-") + c.name, {4, 3});
        const auto other = Panel(std::string("other-") + c.name, {4, 3});
        const auto master = Master(list, std::string("m-") + c.name, {1, 1});
        Highlight(master, true);
        Frame();
        Frame();
        ASSERT_NE(HighlightState(), nullptr);
        ASSERT_GT(HighlightState()->DummyCount(master->Uid()), 0u);
        // Drops whatever was recorded while the dummies were being made, so that the list holds
        // only what the change causes.
        sorter.sorted.clear();

        c.change(list, master, other);
        Frame();
        EXPECT_TRUE(sorter.sorted.empty()) << "not in the next frame: the copies take the new size first";
        Frame();
        // The layout is due in the second frame; this third one would show a repeated layout.
        Frame();
        EXPECT_EQ(sorter.sorted, c.laidOut ? std::vector<std::string>{list->Uid()} : std::vector<std::string>{});
        // Ends the highlight so that the next case begins with no dummies and no highlight state
        // of this one.
        Highlight(master, false);
    }
}

TEST_F(ControlCloningTest, ViewModeMakesNoDummies)
{
    // The mode is changed before the highlight is asked for. The same sizes give six dummies in
    // Editor mode, so a single child here, the master, means none were made.
    SetMode(AppModeType::View);
    const auto list = Panel("list", {4, 3});
    Highlight(Master(list, "m", {4, 1}), true);
    Frame();
    Frame();
    EXPECT_EQ(list->Children().size(), 1u);
}

} // namespace
} // namespace ControlCloningTest
