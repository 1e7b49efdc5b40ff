/*
 * These tests run the app's state machines for lifecycle, view or edit mode and orientation
 * together, wired through a container and driven by a manual clock. Each frame advances the clock
 * and runs the scheduler, whose update callback ticks the container and with it the controllers.
 * Pause, focus and quit come in from the application object and reach the lifecycle machine
 * through the pause handler or the composed controllers. Recorders subscribed to the global events
 * keep every switch as a pair of new and previous state, and the tests compare those lists.
 */
#include "editor/states/AppModeStateCustomFactory.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "app/AppManager.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/AppPauseHandler.h"
#include "foundation/app/AppStateController.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "app/settings/AppInstallerSettings.h"
#include "foundation/states/StateManager.h"
#include "network/AnalyticsTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace AppLifecycleTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::StateManager;
using PVA::Core::States::ApplicationOrientation;
using PVA::Core::States::ApplicationStateType;
using PVA::Core::States::AppModeType;
namespace Controllers = PVA::Core::Controllers;
namespace Signals = PVA::Core::Signals;
namespace States = PVA::Core::States;

using StatePair = std::pair<ApplicationStateType, ApplicationStateType>;

// Counts session starts instead of sending anything; the tests use it to see when the tracker
// reacts to the app being entered.
class CountingTracker : public PVA::Network::AnalyticsTracker {
public:
    int sessions = 0;

protected:
    void StartSession() override { ++sessions; }
};

// The three app machines composed as the app does, on a manual clock.
class AppLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Differs from the 60 that the launch sets, so the test can see the change happen.
        application.SetTargetFrameRate(30);
        // Portrait, so tests that ignore orientation start from a settled layout.
        scene.SetScreenSize({1080, 1920});
        container.Bind<engine::Scheduler>().FromInstance(scheduler);
        container.Bind<engine::Application>().FromInstance(application);
        container.Bind<engine::Scene>().FromInstance(scene);
        container.Bind<PVA::Installers::AppInstallerSettings>().FromInstance(appSettings);
        container.BindFactory<States::ApplicationState::Factory>().FromFactory<States::ApplicationState::CustomFactory>();
        container.BindFactory<States::AppModeState::Factory>().FromFactory<States::AppModeState::CustomFactory>();
        container.BindFactory<States::AppOrientationState::Factory>().FromFactory<States::AppOrientationState::CustomFactory>();
        container.BindInterfacesAndSelfTo<Controllers::AppStateController>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<Controllers::AppModeStateController>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<Controllers::AppOrientationStateController>().AsSingle().NonLazy();
        container.Bind<Controllers::ExitPresetEditorSystem>().AsSingle();
        container.BindInterfacesAndSelfTo<Controllers::AppManager>().AsSingle().NonLazy();
        // StateManager finds the controllers through this container, so it has to be set before
        // anything asks for one, including the attach call below.
        StateManager::SetContainer(&container);
        container.FinishComposition();
        // The container does not tick by itself; without this subscription no frame would reach
        // the controllers.
        tick = scheduler.OnUpdate([this] { container.Tick(); });
        // Possible only after composition, when the controller can be resolved.
        pauses.AttachAppStateController(&StateManager::AppStateController());
    }
    // StateManager holds a plain pointer to the fixture's container, which must not remain once
    // the fixture is destroyed.
    void TearDown() override { StateManager::SetContainer(nullptr); }

    void Frame(engine::Duration step = 16ms)
    {
        clock.Advance(step);
        scheduler.RunFrame();
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.2.3"};
    engine::Scene scene{scheduler};
    PVA::Installers::AppInstallerSettings appSettings;
    std::vector<StatePair> appEvents;
    // Stored as new state first, previous state second; the expected lists below use the same
    // order.
    engine::Subscription appEventsToken = Signals::AppStateChangedEvent::SubscribeToken(
        [this](const Signals::AppStateChangedEvent::SignalData& data) {
            appEvents.emplace_back(data.CurrentAppState, data.PreveAppState);
        });
    std::vector<std::pair<ApplicationOrientation, ApplicationOrientation>> turns;
    engine::Subscription turnsToken = Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Signals::AppOrientationStateChangedEvent::SignalData& data) {
            turns.emplace_back(data.Orientation, data.PreviousOrientation);
        });
    // Declared after the scheduler, application, scene and settings it is bound to, so it is
    // destroyed before them.
    engine::Container container;
    Controllers::AppPauseHandler pauses{application};
    // Last member, so first destroyed: the update callback is gone before the container it ticks.
    engine::Subscription tick;
};

// There is no state at all until the first frame, which switches from Default to Launching and
// raises the frame rate.
TEST_F(AppLifecycleTest, StartSequenceLaunchesOnTheNextFrameAndEntersAfter100Ms)
{
    CountingTracker tracker;
    EXPECT_FALSE(StateManager::GetApplicationStateType().has_value());

    Frame();
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::Launching);
    EXPECT_EQ(application.TargetFrameRate(), 60);
    EXPECT_EQ(appEvents, (std::vector<StatePair>{{ApplicationStateType::Launching, ApplicationStateType::Default}}));

    // 99 ms is just short of the launch delay; the next millisecond completes the 100 and enters
    // the app. That switch also starts the analytics session and brings up the View mode.
    Frame(99ms);
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::Launching);
    EXPECT_EQ(tracker.sessions, 0);

    Frame(1ms);
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::EnterApp);
    EXPECT_EQ(appEvents.back(), StatePair(ApplicationStateType::EnterApp, ApplicationStateType::Launching));
    EXPECT_EQ(tracker.sessions, 1);
    EXPECT_EQ(StateManager::AppModeStateType(), AppModeType::View);

    // A long further frame brings no more events: the start sequence runs once.
    Frame(1s);
    EXPECT_EQ(appEvents.size(), 2u);
}

TEST_F(AppLifecycleTest, PauseTwiceThenResumeAnnouncesEverySwitchAndStopsTime)
{
    Frame();
    Frame(100ms);
    // Drops the two events of the start sequence so that the list below holds only the pause and
    // resume.
    appEvents.clear();

    application.NotifyPause(true);
    EXPECT_EQ(application.TimeScale(), 0.0);
    // Losing focus while already paused is announced again, as Background to Background: repeated
    // switches are not filtered out. The resume then leads to Default, not back to EnterApp.
    application.NotifyFocus(false);
    application.NotifyPause(false);
    EXPECT_EQ(application.TimeScale(), 1.0);

    EXPECT_EQ(appEvents, (std::vector<StatePair>{{ApplicationStateType::Background, ApplicationStateType::EnterApp},
                                                 {ApplicationStateType::Background, ApplicationStateType::Background},
                                                 {ApplicationStateType::Default, ApplicationStateType::Background}}));
}

TEST_F(AppLifecycleTest, BackgroundDuringLaunchDelaysEnterAppUntilResume)
{
    Frame();
    application.NotifyFocus(false);
    // Five times the launch delay, yet the app must not be entered while it is in the background.
    // After the resume, another 100 ms are enough to enter it.
    Frame(500ms);
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::Background);

    application.NotifyFocus(true);
    Frame(100ms);
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::EnterApp);
}

TEST_F(AppLifecycleTest, PauseBeforeTheControllerIsAttachedOnlyStopsTime)
{
    // Undoes the attachment made in SetUp. Time is stopped by the handler itself, so that part
    // works without a controller, while no state is announced.
    pauses.AttachAppStateController(nullptr);
    application.NotifyPause(true);
    EXPECT_EQ(application.TimeScale(), 0.0);
    EXPECT_TRUE(appEvents.empty());
}

TEST_F(AppLifecycleTest, QuittingSetsExitAppOnce)
{
    Frame();
    // Only one frame has run, so the state being left is Launching. The second call must not
    // announce the same switch again.
    application.Quit();
    application.Quit();
    EXPECT_TRUE(application.IsQuitting());
    EXPECT_EQ(StateManager::GetApplicationStateType(), ApplicationStateType::ExitApp);
    EXPECT_EQ(std::count(appEvents.begin(), appEvents.end(), StatePair(ApplicationStateType::ExitApp, ApplicationStateType::Launching)), 1);
}

TEST_F(AppLifecycleTest, ModeTogglesAndRepeatsFireEveryTime)
{
    auto& modes = StateManager::AppModeStateController();
    std::vector<AppModeType> fired;
    engine::Subscription token = modes.OnStateChanged().Subscribe([&](const AppModeType& mode) { fired.push_back(mode); });

    // Set and toggle take effect and notify within the call, as no frame is run here. Toggling
    // goes from View to Editor and back, so three calls give three entries.
    modes.SetAppModeState(AppModeType::View);
    modes.ToggleAppMode();
    EXPECT_EQ(StateManager::AppModeStateType(), AppModeType::Editor);
    modes.ToggleAppMode();
    EXPECT_EQ(fired, (std::vector<AppModeType>{AppModeType::View, AppModeType::Editor, AppModeType::View}));
    EXPECT_EQ(Controllers::AppModeStateController::Instance(), &modes);
}

// A series of screen sizes with the state expected after the first frame and the turns expected
// overall, each as new then previous orientation.
struct OrientationCase {
    const char* name;
    std::vector<engine::Vector2> screens; // one per frame
    ApplicationOrientation first;
    std::vector<std::pair<ApplicationOrientation, ApplicationOrientation>> turns;
};

// Inherits the whole composed app, so every case starts with fresh machines and an empty list of
// turns.
class OrientationTest : public AppLifecycleTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(OrientationTest, FirstOrientationIsSilentAndEveryTurnAnnouncedOnce)
{
    const OrientationCase& c = GetParam();
    EXPECT_FALSE(StateManager::GetAppOrientation().has_value());
    for (std::size_t i = 0; i < c.screens.size(); ++i) {
        // The size is set before the frame because the machine reads it while ticking.
        scene.SetScreenSize(c.screens[i]);
        Frame();
        // The first frame must set the state without an event, so it is checked here directly;
        // later frames are judged by the recorded turns.
        if (i == 0) {
            EXPECT_EQ(StateManager::GetAppOrientation(), c.first);
        }
    }
    // Frames with an unchanged orientation add nothing: portrait, portrait, landscape, landscape,
    // portrait gives two turns, not four.
    EXPECT_EQ(turns, c.turns);
}

constexpr engine::Vector2 Portrait{1080, 1920};
constexpr engine::Vector2 Landscape{1920, 1080};
// Equal sides are the tie case, which counts as portrait.
constexpr engine::Vector2 Square{1000, 1000};

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores only; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(
    Screens, OrientationTest,
    ::testing::Values(
        OrientationCase{"PortraitThenLandscapeAndBack",
                        {Portrait, Portrait, Landscape, Landscape, Portrait},
                        ApplicationOrientation::P,
                        {{ApplicationOrientation::L, ApplicationOrientation::P},
                         {ApplicationOrientation::P, ApplicationOrientation::L}}},
        OrientationCase{"LandscapeStartHasAState", {Landscape, Portrait}, ApplicationOrientation::L,
                        {{ApplicationOrientation::P, ApplicationOrientation::L}}},
        OrientationCase{"SquareCountsAsPortrait", {Square}, ApplicationOrientation::P, {}}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) { return std::string(info.param.name); });

// No frame is run: composing the machines is enough to put the screen on auto-rotation, with the
// allowed rotations at their default.
TEST_F(AppLifecycleTest, OrientationMachineLetsTheScreenRotateFreely)
{
    EXPECT_EQ(application.GetScreenOrientation(), engine::Application::ScreenOrientation::AutoRotation);
    EXPECT_EQ(application.AllowedRotations(), engine::Application::Rotations{});
}

} // namespace
} // namespace AppLifecycleTest
