// The loading indicators and the dimmer as the app composes them, on a manual clock.
#include "app/installers/ComposedAppTest.h"
#include "engine/container/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFileStore.h"
#include "foundation/assets/StreamingAssets.h"
#include "app/installers/AppInstaller.h"
#include "app/installers/ViewLayerRoot.h"
#include "app/power/DimmerScreen.h"
#include "app/power/IRenderingOptimization.h"
#include "app/power/RenderingOptimization.h"
#include "app/power/ScreenDimmerService.h"
#include "foundation/preload/ControlPreloader.h"
#include "foundation/preload/EditorPreloader.h"
#include "foundation/preload/GuiGlobalPreloader.h"
#include "foundation/preload/GuiLocalPreloader.h"
#include "foundation/preload/PVWPreloader.h"
#include "foundation/preload/PreloaderManager.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/preload/TaskService.h"
#include "menus/SettingsMenu.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "shell/GUIView.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace PreloaderCompositionTest {
namespace {

using namespace std::chrono_literals;
using namespace PVA::Core::Services;

// Counts what the preloaders ask of power saving.
class PowerSavingSpy final : public IRenderingOptimization {
public:
    void StopOptimization() override { ++stops; }
    void StartOptimization() override { ++starts; }
    void TempDisableOptimization() override {}
    void SetInactivityDuration(float) override {}
    // Tests read these counts as differences: they save both before a Start, then expect one more
    // stop after it and one more start after End. Calls made while the app is composed therefore
    // don't matter.
    int stops = 0;
    int starts = 0;
};

class PreloaderCompositionTest : public pva_test::ComposedAppTest {
protected:
    using ComposedAppTest::Compose;
    // Without the using-declaration above, this overload would hide the base's one that takes a
    // power service, which the power-saving test calls with its own object.
    void Compose() { ComposedAppTest::Compose(power_); }
    // Runs frames of `step` until `seconds` have passed since `from`.
    void RunUntil(double from, double seconds, engine::Duration step = 100ms)
    {
        // Time moves in whole frames, so the run can pass the target by less than one step. The
        // 1e-9 absorbs rounding in the sum of doubles, which could otherwise cost an extra frame
        // at the exact target. A target already reached runs no frame.
        while (Now() + 1e-9 < from + seconds) {
            Frame(step);
        }
    }
    double Now() const { return std::chrono::duration<double>(scheduler_.Time()).count(); }

    // The type is the key in the container. For GuiLocal each call makes a new object, so keep the
    // reference instead of asking again.
    IPreloader& Preloader(PreloaderType type) { return container_->Resolve<IPreloader>(type); }
    // The group is looked up in the scene and made if it isn't there, so this works even after the
    // container is torn down.
    engine::SceneObject& CanvasContext() { return PVA::Installers::ViewLayerRoot::GetCanvasContext(scene_); }
    engine::SceneObject& GuiLayer() { return container_->Resolve<PVA::GUI::GUIView>().Owner(); }

    PowerSavingSpy power_;
};

// Ties a preloader type to the class that must serve it and to the name of its view object. The
// class is held as a type_index because a type_info can't be copied.
struct Kind {
    PreloaderType type;
    std::type_index cls;
    const char* templateName;
};

// Both loops below run over this table, so a new preloader type is covered once it has a row here.
const Kind Kinds[] = {
    {PreloaderType::GuiGlobal, typeid(GuiGlobalPreloader), "GuiPreloader"},
    {PreloaderType::GuiLocal, typeid(GuiLocalPreloader), "GuiLocalPreloader"},
    {PreloaderType::Pvw, typeid(PVWPreloader), "PVWPreloader"},
    {PreloaderType::Control, typeid(ControlPreloader), "ControlPreloader"},
    {PreloaderType::Editor, typeid(EditorPreloader), "EditorPreloader"},
};

TEST_F(PreloaderCompositionTest, EachTypeResolvesItsOwnKindOverItsOwnHiddenView)
{
    Compose();
    std::vector<PreloaderView*> views;
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.templateName);
        IPreloader& preloader = Preloader(kind.type);
        // typeid of a reference to a polymorphic object gives the class of the object itself, so
        // this checks the implementation behind the interface.
        EXPECT_EQ(std::type_index(typeid(preloader)), kind.cls);
        EXPECT_EQ(preloader.GetPreloaderType(), kind.type);
        PreloaderView& view = container_->Resolve<PreloaderView>(kind.type);
        EXPECT_EQ(preloader.View(), &view);
        EXPECT_EQ(view.Owner().Name(), kind.templateName);
        EXPECT_EQ(view.Owner().Parent(), &CanvasContext());
        EXPECT_FALSE(view.Owner().ActiveSelf());
        EXPECT_FALSE(preloader.IsLoading());
        // Drawn above the GUI layer.
        EXPECT_GT(view.Owner().SiblingIndex(), GuiLayer().SiblingIndex());
        views.push_back(&view);
    }
    // std::unique only finds equal neighbours, hence the sort. It returns the end when no pointer
    // repeats, which means no two types share a view.
    std::sort(views.begin(), views.end());
    EXPECT_EQ(std::unique(views.begin(), views.end()), views.end());
}

TEST_F(PreloaderCompositionTest, StartShowsTheViewOfItsKindAndPausesPowerSavingUntilEnd)
{
    Compose();
    Frame();
    for (const Kind& kind : Kinds) {
        if (kind.type == PreloaderType::Control) {
            continue;  // shows copies on controls, below
        }
        SCOPED_TRACE(kind.templateName);
        IPreloader& preloader = Preloader(kind.type);
        PreloaderView& view = *preloader.View();
        // Taken anew for each kind, because the counts keep growing over the loop.
        const int stops = power_.stops;
        const int starts = power_.starts;

        const std::string id = preloader.Start();
        Frame();
        EXPECT_TRUE(view.Owner().ActiveInHierarchy());
        EXPECT_TRUE(preloader.IsLoading());
        EXPECT_EQ(power_.stops, stops + 1);
        // An active view could still draw nothing, so the draw list must hold at least one graphic
        // from the view's own subtree.
        const auto& drawn = scene_.BuildDrawList().items;
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const engine::GraphicEntry& entry) {
            return entry.graphic->Owner().IsChildOf(view.Owner());
        }));

        // End needs the id that Start gave. It also leaves nothing loading when the next kind's
        // turn comes.
        preloader.End(id);
        Frame();
        EXPECT_FALSE(view.Owner().ActiveSelf());
        EXPECT_FALSE(preloader.IsLoading());
        EXPECT_EQ(power_.starts, starts + 1);
    }
}

TEST_F(PreloaderCompositionTest, ControlSpinnersAreCopiesOnTheControlsThatWaitUnderTheGuiLayer)
{
    Compose();
    // The Start that takes a control belongs to the concrete class. A cast to a reference throws
    // if another class is registered, so the test fails here.
    auto& preloader = dynamic_cast<ControlPreloader&>(Preloader(PreloaderType::Control));
    engine::SceneObject& control = scene_.CreateObject("Control", &CanvasContext());

    const std::string id = preloader.Start(control);
    // Stops the test when no spinner was added, since GetChild(0) below needs a child.
    ASSERT_EQ(control.ChildCount(), 1);
    engine::SceneObject& copy = control.GetChild(0);
    EXPECT_NE(&copy, &preloader.View()->Owner());
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_TRUE(preloader.IsLoading(id));

    preloader.End(id);
    EXPECT_EQ(control.ChildCount(), 0);
    // End doesn't destroy the spinner: it moves it from the control to the GUI layer and switches
    // it off. That is why the reference taken before End can still be read here.
    EXPECT_EQ(copy.Parent(), &GuiLayer());
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(PreloaderCompositionTest, EveryLocalRequestGetsANewPreloaderOverTheOneLocalView)
{
    Compose();
    IPreloader& first = Preloader(PreloaderType::GuiLocal);
    IPreloader& second = Preloader(PreloaderType::GuiLocal);
    // The manager holds a third preloader, neither of the two resolved above, yet all three work
    // on the same view.
    GuiLocalPreloader* managed = PreloaderManager::GetLocalPreloader();
    ASSERT_NE(managed, nullptr);
    EXPECT_NE(&first, &second);
    EXPECT_NE(static_cast<IPreloader*>(managed), &first);
    EXPECT_EQ(first.View(), second.View());
    EXPECT_EQ(managed->View(), first.View());
    // The other kinds are one object each.
    EXPECT_EQ(&Preloader(PreloaderType::Pvw), &Preloader(PreloaderType::Pvw));
    EXPECT_NE(&container_->Resolve<TaskService>(), &container_->Resolve<TaskService>());

    engine::SceneObject& panel = scene_.CreateObject("Panel", &CanvasContext());
    // Starting on a panel moves the shared view under that panel and puts it at the given anchored
    // position, here (12, 34).
    const std::string id = managed->StartLocal(panel, {12, 34});
    EXPECT_EQ(managed->View()->Owner().Parent(), &panel);
    EXPECT_EQ(managed->View()->Owner().Transform().AnchoredPosition(), (engine::Vector2{12, 34}));
    EXPECT_TRUE(managed->View()->Owner().ActiveSelf());
    managed->End(id);
    EXPECT_FALSE(managed->View()->Owner().ActiveSelf());
}

// An empty savedDelay means the setting is never written, so the expected delay is the app's
// default of 30 seconds.
struct DimmingCase {
    const char* name;
    std::optional<float> savedDelay;
    double expectedDelay;
};

class DimmerCompositionTest : public PreloaderCompositionTest, public ::testing::WithParamInterface<DimmingCase> {};

TEST_P(DimmerCompositionTest, TheOverlayDarkensUnderTheGuiLayerAfterTheDelayAndATouchRemovesIt)
{
    // Saved before Compose, so that the setting is already there when the dimmer service is built
    // and started.
    if (GetParam().savedDelay) {
        saveFile_->WriteFloat(PVA::GUI::SettingsMenu::FadeTimeRoot, PVA::GUI::SettingsMenu::FadeTimeKey, *GetParam().savedDelay);
    }
    Compose();
    auto& dimmer = container_->Resolve<ScreenDimmerService>();
    EXPECT_EQ(&container_->Resolve<ScreenDimmerService>(), &dimmer);
    Frame();  // Launching: the delay counts from here
    const double start = Now();
    const double delay = GetParam().expectedDelay;
    EXPECT_FLOAT_EQ(dimmer.FadeStartDelay(), static_cast<float>(delay));

    // The three runs count from the same start, so their times don't add up. For the 30 second
    // case they end at 29.5, 30.5 and 31.5: before the fade, within it and after it.
    RunUntil(start, delay - 0.5);
    EXPECT_EQ(dimmer.Brightness(), 1.0f);
    EXPECT_EQ(GuiLayer().GetComponentInChildren<DimmerScreen>(true), nullptr);

    RunUntil(start, delay + 0.5);
    EXPECT_GT(dimmer.Brightness(), 0.5f);
    EXPECT_LT(dimmer.Brightness(), 1.0f);

    RunUntil(start, delay + 1.5);
    EXPECT_TRUE(dimmer.IsAlreadyInFade());
    DimmerScreen* overlay = GuiLayer().GetComponentInChildren<DimmerScreen>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Owner().Parent(), &GuiLayer());
    // The last child is drawn over its siblings, so the overlay darkens everything else in the GUI
    // layer.
    EXPECT_EQ(overlay->Owner().SiblingIndex(), GuiLayer().ChildCount() - 1);
    EXPECT_FLOAT_EQ(overlay->Owner().GetComponent<engine::Image>()->GetColor().a, 0.5f);

    scene_.PointerDown(0, {540, 960});
    // The touch is followed by a frame before the checks; brightness must then be full at once,
    // with no fade back.
    Frame();
    EXPECT_EQ(dimmer.Brightness(), 1.0f);
    EXPECT_EQ(GuiLayer().GetComponentInChildren<DimmerScreen>(true), nullptr);
    scene_.PointerUp(0, {540, 960});
    Frame();
}

INSTANTIATE_TEST_SUITE_P(Delays, DimmerCompositionTest,
    ::testing::Values(DimmingCase{"NothingSaved", std::nullopt, 30.0}, DimmingCase{"SavedFiveSeconds", 5.0f, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreloaderCompositionTest, PowerSavingSwitchesTheGuiLayerOffUnlessAPreloaderRuns)
{
    // As the app host does: the layer is made at composition and handed to power saving after it.
    // Shorter than the preloaders' time-out, so the preloader is still running below.
    constexpr double Inactivity = 2.0;
    // A local that the composed app uses, so the app must be torn down before it goes out of
    // scope; the last line of the test does that.
    RenderingOptimization power(scene_, nullptr, nullptr, static_cast<float>(Inactivity));
    Compose(power);
    power.SetGuiView(&GuiLayer());
    Frame();
    // A first start opens the connection screen, whose Wi-Fi panel picks the Wi-Fi type and so
    // keeps the display on; the user switches the panel off again.
    RunUntil(Now(), 1.5);
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
        PVA::Network::ActionCommandParser::CreateLocalCommandFromType(PVA::Network::ActionCommandParser::CommandType::SetConnectionType, "Default"),
        nullptr, ""));
    // 2.5 seconds without input, half a second more than the limit, switches the layer off.
    RunUntil(Now(), Inactivity + 0.5);
    EXPECT_FALSE(GuiLayer().ActiveSelf());
    EXPECT_FALSE(power.IsDisplayOn());

    IPreloader& preloader = Preloader(PreloaderType::Pvw);
    const std::string id = preloader.Start();
    Frame();
    EXPECT_TRUE(GuiLayer().ActiveSelf());
    // Six seconds is three times the limit, so the layer would have gone off by now if the
    // preloader didn't hold power saving back.
    RunUntil(Now(), 3 * Inactivity);
    // If the preloader had timed out, the check after this one would say nothing about a running
    // preloader, so the test stops here.
    ASSERT_TRUE(preloader.IsLoading());
    EXPECT_TRUE(GuiLayer().ActiveSelf());

    preloader.End(id);
    RunUntil(Now(), Inactivity + 0.5);
    EXPECT_FALSE(GuiLayer().ActiveSelf());
    TearDownApp();
}

TEST_F(PreloaderCompositionTest, TearingTheContainerDownLeavesNoViewBehind)
{
    Compose();
    Frame();
    // Left running on purpose, with the brightness lowered as well, so the teardown meets a
    // preloader and a dimmer in use.
    Preloader(PreloaderType::GuiGlobal).Start();
    container_->Resolve<ScreenDimmerService>().SetBrightness(0.7f);
    ASSERT_GT(CanvasContext().ChildCount(), 0);
    // A handle can be asked whether its object still lives; a plain reference couldn't be used
    // after the teardown.
    engine::ObjectHandle gui(GuiLayer());

    TearDownApp();
    EXPECT_FALSE(gui.Alive());
    EXPECT_EQ(CanvasContext().ChildCount(), 0);
    // The manager's container pointer is static and would outlast the container, so it has to be
    // cleared with it.
    EXPECT_EQ(PreloaderManager::Container(), nullptr);
}

} // namespace
} // namespace PreloaderCompositionTest
