/*
 * Exercises the state machines' switching protocol by having fake states and a fake controller
 * write their calls to one shared log, whose order is then compared. A switch exits and disposes
 * the old state, makes the new one current and the old one previous, and only then enters the new
 * one. Further tests switch from inside a state's own hooks and throw from them. The rest covers
 * the singleton slot, which follows the last object built, and ViewStateController, which creates
 * its states from a type value.
 */
#include "editor/states/ViewDefaultState.h"
#include "editor/states/ViewDisconnectedState.h"
#include "foundation/states/SingletonStateController.h"
#include "foundation/states/StateController.h"
#include "foundation/states/TypedState.h"
#include "editor/states/ViewStateController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace StatesTest {
namespace {

using PVA::Core::Controllers::SingletonStateController;
using PVA::Core::Controllers::StateController;
using PVA::Core::States::IState;
using PVA::Core::States::StateEntityType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// Records every call; each hook may run an extra action.
class RecordingState : public IState {
public:
    // The log is held by reference, so it has to outlive every state that writes to it.
    RecordingState(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        // The type is written out in full because inside this class the plain name StateEntityType
        // means the method.
        return ::PVA::Core::States::StateEntityType::Gui;
    }
    void OnUpdate() override { Record("update", OnUpdateAction); }
    void OnStateEnter(const std::any& args) override
    {
        // The pointer form of any_cast gives null for an empty or differently typed argument
        // instead of throwing, so a switch without arguments logs just the enter line.
        if (const auto* text = std::any_cast<std::string>(&args)) {
            log_.push_back("args " + *text);
        }
        Record("enter", OnEnterAction);
    }
    void OnStateExit() override { Record("exit", OnExitAction); }
    void Dispose() override { Record("dispose", nullptr); }

    // The actions run after their hook's line is logged, so whatever a nested switch logs appears
    // below the hook that caused it.
    std::function<void()> OnEnterAction;
    std::function<void()> OnExitAction;
    std::function<void()> OnUpdateAction;

private:
    void Record(const char* what, const std::function<void()>& action)
    {
        log_.push_back(std::string(what) + " " + name_);
        if (action) {
            action();
        }
    }
    std::string name_;
    Log& log_;
};

class PollingController : public StateController {
public:
    explicit PollingController(Log& log) : log_(log) {}

protected:
    // The controller's own hook; logging it lets the tests see where it falls relative to the
    // state's update within one Tick.
    void Update() override { log_.push_back("controller update"); }

private:
    Log& log_;
};

class StateControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<RecordingState> Make(const std::string& name)
    {
        return std::make_unique<RecordingState>(name, log);
    }

    // Declared before the machine, which keeps a reference to it, so it is built first and
    // destroyed last.
    Log log;
    PollingController machine{log};
};

TEST_F(StateControllerTest, FirstSwitchEntersWithoutExitingAnything)
{
    auto a = Make("A");
    // The address is taken before the move, because the unique_ptr is empty afterwards.
    IState* raw = a.get();
    machine.SetState(std::move(a), std::string("hello"));
    EXPECT_THAT(log, ElementsAre("args hello", "enter A"));
    EXPECT_EQ(machine.CurrentState(), raw);
    EXPECT_EQ(machine.PreviousState(), nullptr);
}

TEST_F(StateControllerTest, TwoSwitchesExitAndDisposeEachStateOnce)
{
    auto a = Make("A");
    IState* first = a.get();
    machine.SetState(std::move(a));
    machine.SetState(Make("B"));
    machine.SetState(Make("C"));
    // The old state is disposed before the new one is entered, so two states are never active
    // together.
    EXPECT_THAT(log, ElementsAre("enter A", "exit A", "dispose A", "enter B", "exit B", "dispose B", "enter C"));

    log.clear();
    machine.SetState(Make("D"));
    EXPECT_THAT(log, ElementsAre("exit C", "dispose C", "enter D"));
    // History goes back one step only, so after the switch to D the state entered first is no
    // longer reported.
    EXPECT_NE(machine.PreviousState(), first);
}

TEST_F(StateControllerTest, PreviousStateIsTheDisposedOldStateAndIsSeenWhileEntering)
{
    auto a = Make("A");
    IState* first = a.get();
    machine.SetState(std::move(a));
    auto b = Make("B");
    IState* second = b.get();
    // Both pointers are checked inside the hook, because they must already be updated when
    // OnStateEnter runs.
    b->OnEnterAction = [&] {
        EXPECT_EQ(machine.CurrentState(), second);
        EXPECT_EQ(machine.PreviousState(), first);
    };
    machine.SetState(std::move(b));
    EXPECT_EQ(machine.PreviousState(), first);
}

TEST_F(StateControllerTest, SwitchingToNothingLeavesNoStateAndTickOnlyUpdates)
{
    machine.SetState(Make("A"));
    // A null state is a valid target: A is left as usual and nothing is entered.
    machine.SetState(nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    log.clear();
    // With no current state, Tick has to skip the state's update and still run the controller's.
    machine.Tick();
    EXPECT_THAT(log, ElementsAre("controller update"));
}

TEST_F(StateControllerTest, TickUpdatesTheStateThenTheController)
{
    machine.SetState(Make("A"));
    log.clear();
    machine.Tick();
    EXPECT_THAT(log, ElementsAre("update A", "controller update"));
}

TEST_F(StateControllerTest, SwitchFromInsideOnStateEnterRunsNested)
{
    machine.SetState(Make("A"));
    auto b = Make("B");
    // Each switch runs to its end inside the hook that asked for it and is not queued. B is
    // therefore exited and disposed while its own OnStateEnter is still on the stack, and its last
    // line is logged after D has been entered.
    b->OnEnterAction = [&] {
        auto c = Make("C");
        c->OnEnterAction = [&] { machine.SetState(Make("D")); };
        machine.SetState(std::move(c));
        log.push_back("B enter returns");
    };
    log.clear();
    machine.SetState(std::move(b));
    EXPECT_THAT(log, ElementsAre("exit A", "dispose A", "enter B", "exit B", "dispose B", "enter C", "exit C",
                                 "dispose C", "enter D", "B enter returns"));
    log.clear();
    // D must still be current once the outer calls have returned; an outer SetState that stored
    // its own state after entering it would bring B back.
    machine.Tick();
    EXPECT_THAT(log, ElementsAre("update D", "controller update"));
}

TEST_F(StateControllerTest, SwitchingTwiceFromOnUpdateIsSafe)
{
    auto a = Make("A");
    // After the second switch A is neither current nor previous, yet its update and the lambda
    // stored in it are still running. The object has to stay alive until they return, or the last
    // push_back would run from a destroyed lambda.
    a->OnUpdateAction = [&] {
        machine.SetState(Make("B"));
        machine.SetState(Make("C"));
        log.push_back("A update returns");
    };
    machine.SetState(std::move(a));
    log.clear();
    machine.Tick();
    EXPECT_THAT(log, ElementsAre("update A", "exit A", "dispose A", "enter B", "exit B", "dispose B", "enter C",
                                 "A update returns", "controller update"));
}

TEST_F(StateControllerTest, DisposeExitsThenDisposesTheCurrentStateAndKeepsIt)
{
    machine.SetState(Make("A"));
    IState* current = machine.CurrentState();
    log.clear();
    machine.Dispose();
    EXPECT_THAT(log, ElementsAre("exit A", "dispose A"));
    // Dispose does not clear the pointer, so callers still see the state although it has been
    // exited and disposed.
    EXPECT_EQ(machine.CurrentState(), current);

    PollingController empty(log);
    log.clear();
    empty.Dispose();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(StateControllerTest, AFailingExitKeepsTheOldStateCurrent)
{
    auto a = Make("A");
    // OnStateExit runs before anything is changed, so when it throws, A stays current, there is no
    // previous state and B is never entered.
    a->OnExitAction = [] { throw std::runtime_error("exit failed"); };
    IState* first = a.get();
    machine.SetState(std::move(a));
    EXPECT_THROW(machine.SetState(Make("B")), std::runtime_error);
    EXPECT_EQ(machine.CurrentState(), first);
    EXPECT_EQ(machine.PreviousState(), nullptr);
}

TEST_F(StateControllerTest, AFailingEnterLeavesTheNewStateCurrentAndTheOldPrevious)
{
    auto a = Make("A");
    IState* first = a.get();
    machine.SetState(std::move(a));
    auto b = Make("B");
    // Entering is the last part of a switch. When it throws, A has already been exited and
    // disposed, so nothing is rolled back and B stays current.
    b->OnEnterAction = [] { throw std::runtime_error("enter failed"); };
    IState* second = b.get();
    EXPECT_THROW(machine.SetState(std::move(b)), std::runtime_error);
    EXPECT_EQ(machine.CurrentState(), second);
    EXPECT_EQ(machine.PreviousState(), first);
}

class SessionMachine : public SingletonStateController<SessionMachine> {
public:
    int Switches = 0;
    // Default arguments are taken from the static type of the call, so the override repeats the
    // default to let SetState be called here with a state alone.
    void SetState(std::unique_ptr<IState> nextState, const std::any& args = {}) override
    {
        ++Switches;
        SingletonStateController::SetState(std::move(nextState), args);
    }
};

TEST(SingletonStateController, LastConstructedIsTheInstanceAndTickOnlyUpdatesTheState)
{
    Log log;
    SessionMachine first;
    {
        SessionMachine second;
        // The slot follows the latest object built, even though the first machine is still alive.
        EXPECT_EQ(SessionMachine::Instance(), &second);
        engine::ITickable& tickable = second;
        second.SetState(std::make_unique<RecordingState>("A", log));
        tickable.Tick();
        // This machine has no update of its own, so a tick adds just the state's line.
        EXPECT_THAT(log, ElementsAre("enter A", "update A"));
        EXPECT_EQ(second.Switches, 1);
        second.Dispose();
        EXPECT_THAT(log, ElementsAre("enter A", "update A", "exit A", "dispose A"));
    }
    // Destroying the instance empties the slot; it does not fall back to the first machine.
    EXPECT_EQ(SessionMachine::Instance(), nullptr);
}

// A class that names another class as its singleton's T would publish itself as that class:
// it cannot be built. A class deriving from T is still a T and can.
class OtherMachine : public SingletonStateController<SessionMachine> {};
class PlainService : public PVA::Core::Controllers::Singleton<PlainService> {};
class PlainServiceKind : public PlainService {};
class MisnamedService : public PVA::Core::Controllers::Singleton<PlainService> {};
static_assert(std::is_default_constructible_v<SessionMachine> && std::is_default_constructible_v<PlainService>
              && std::is_default_constructible_v<PlainServiceKind>);
// The trait sees only whether a constructor can be called, so the refusal has to come from a
// deleted or inaccessible constructor. An error inside a constructor's body would not make it
// false.
static_assert(!std::is_default_constructible_v<OtherMachine> && !std::is_default_constructible_v<MisnamedService>);

TEST(Singleton, TheLastBuiltTKindIsTheInstanceAndItsDestructionClearsIt)
{
    PlainService first;
    {
        PlainServiceKind kind;
        // The derived object's address converts to PlainService*, the type the slot holds.
        EXPECT_EQ(PlainService::Instance(), &kind);
    }
    EXPECT_EQ(PlainService::Instance(), nullptr) << "the slot names no destroyed object";
}

TEST(ViewStateController, InitializeEntersDefaultAndSettingsWindowLeavesNoState)
{
    using PVA::Core::ViewStateController;
    using PVA::Core::States::ViewDefaultState;
    using PVA::Core::States::ViewDisconnectedState;
    using PVA::Core::States::ViewStateType;

    // Built first to show that a later controller takes over the slot.
    ViewStateController older;
    ViewStateController controller;
    EXPECT_EQ(ViewStateController::Instance(), &controller);

    controller.Initialize();
    const auto* defaultState = dynamic_cast<const ViewDefaultState*>(controller.CurrentState());
    ASSERT_NE(defaultState, nullptr);
    EXPECT_EQ(defaultState->StateType(), ViewStateType::Default);
    EXPECT_EQ(defaultState->StateEntityType(), StateEntityType::View);

    controller.SetState(ViewStateType::Disconnected);
    const auto* disconnected = dynamic_cast<const ViewDisconnectedState*>(controller.CurrentState());
    ASSERT_NE(disconnected, nullptr);
    EXPECT_EQ(disconnected->StateType(), ViewStateType::Disconnected);
    // The default state is no longer current but is still reported as previous, and the check
    // compares addresses.
    EXPECT_EQ(controller.PreviousState(), defaultState);

    // This type has no state object behind it, so the current state becomes null, while the
    // previous one is still updated.
    controller.SetState(ViewStateType::SettingsWindow);
    EXPECT_EQ(controller.CurrentState(), nullptr);
    EXPECT_EQ(controller.PreviousState(), disconnected);
}

} // namespace
} // namespace StatesTest
