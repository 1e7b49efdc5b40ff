/*
 * Checks loading indicators: when they show and hide, which id may end them, the time-out, the
 * back key and the announcements. Start returns an id, and with the shared views only the id of
 * the start that made the view show is accepted by End. ControlPreloader works differently and
 * runs a separate spinner for each control it is started on. The fixture makes its scheduler the
 * current one, moves time in frames through Seconds and gathers the types from started and ended
 * events in two lists.
 */
#include "engine/container/Container.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/preload/ControlPreloader.h"
#include "foundation/preload/EditorPreloader.h"
#include "foundation/preload/GuiGlobalPreloader.h"
#include "foundation/preload/GuiLocalPreloader.h"
#include "foundation/preload/PVWPreloader.h"
#include "foundation/preload/PreloaderManager.h"
#include "foundation/preload/PreloaderView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Services;
using PVA::Core::Signals::DeviceBackButtonClickEvent;
using PVA::Core::Signals::PreloaderEndedEvent;
using PVA::Core::Signals::PreloaderStartedEvent;

constexpr int kTimeoutSeconds = 3;

class PreloaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scheduler::SetCurrent(&harness_.GetScheduler()); }
    // The current scheduler belongs to the harness, so it is unset here, before the harness member
    // is destroyed.
    void TearDown() override { engine::Scheduler::SetCurrent(nullptr); }

    // Builds the parts a preloader works on: a root with the view, a background and a slider. The
    // background starts inactive so that a test can see a start turn it on. The root is not
    // switched off here, but the first test expects it to be inactive once a preloader has been
    // built on it.
    PreloaderView& MakeView(const std::string& name)
    {
        engine::SceneObject& root = scene().CreateObject(name, &harness_.RootCanvas());
        auto& view = root.AddComponent<PreloaderView>();
        engine::SceneObject& background = scene().CreateObject("Background", &root);
        view.Background = &background.AddComponent<engine::Image>();
        background.SetActive(false);
        view.Slider = &scene().CreateObject("Slider", &root).AddComponent<engine::Image>();
        return view;
    }

    engine::Scene& scene() { return harness_.GetScene(); }
    engine::Scheduler& scheduler() { return harness_.GetScheduler(); }
    // Turns seconds into frames at 60 per second, rounded to the nearest: 2.8 s gives 168 frames
    // and 0.4 s gives 24. Without the added 0.5 a product just below a whole number would lose a
    // frame.
    void Seconds(double seconds) { harness_.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::SceneHarness harness_;
    engine::TweenManager tweens_{harness_.GetScheduler()};
    std::vector<const MerrowinLab::Utils::TypeIdentity*> started_;
    std::vector<const MerrowinLab::Utils::TypeIdentity*> ended_;
    // The callbacks write to the two lists through this, so the tokens are declared after the
    // lists and destroyed before them.
    engine::Subscription startedToken_ =
        PreloaderStartedEvent::SubscribeToken([this](const auto& d) { started_.push_back(d.Type); });
    engine::Subscription endedToken_ = PreloaderEndedEvent::SubscribeToken([this](const auto& d) { ended_.push_back(d.Type); });
};

TEST_F(PreloaderTest, OnlyTheShowingStartEndsTheIndicator)
{
    PreloaderView& view = MakeView("Pvw");
    PVWPreloader preloader(view, scheduler(), kTimeoutSeconds);
    EXPECT_FALSE(view.Owner().ActiveSelf());

    const std::string first = preloader.Start();
    EXPECT_TRUE(preloader.IsLoading());
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_TRUE(view.Background->Owner().ActiveSelf());
    // A start while the indicator already shows still gets an id of its own, but it is not
    // announced, so started_ keeps a single entry.
    const std::string second = preloader.Start();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(started_, std::vector<const MerrowinLab::Utils::TypeIdentity*>{&MerrowinLab::Utils::TypeOf<PVWPreloader>()});

    // Neither the later start's id nor unknown text may end the indicator, and neither is
    // announced. The caller that made it show decides when it closes.
    preloader.End(second);
    preloader.End("not an id");
    EXPECT_TRUE(preloader.IsLoading());
    EXPECT_TRUE(ended_.empty());

    preloader.End(first);
    EXPECT_FALSE(preloader.IsLoading());
    EXPECT_FALSE(view.Owner().ActiveSelf());
    preloader.End(first); // already ended: no second announcement
    EXPECT_EQ(ended_, std::vector<const MerrowinLab::Utils::TypeIdentity*>{&MerrowinLab::Utils::TypeOf<PVWPreloader>()});
}

TEST_F(PreloaderTest, ALeftOverIndicatorClosesAfterTheTimeOutOnce)
{
    PreloaderView& view = MakeView("Global");
    GuiGlobalPreloader preloader(view, scheduler(), kTimeoutSeconds);
    preloader.Start();
    // The time-out of 3 s is approached from both sides: still loading at 2.8 s and closed at 3.2
    // s. Six more seconds then show that the end is announced just once.
    Seconds(kTimeoutSeconds - 0.2);
    EXPECT_TRUE(preloader.IsLoading());
    Seconds(0.4);
    EXPECT_FALSE(preloader.IsLoading());
    Seconds(kTimeoutSeconds * 2);
    EXPECT_EQ(ended_.size(), 1u);

    // A new start gets a full time-out of its own.
    preloader.Start();
    Seconds(kTimeoutSeconds - 0.2);
    EXPECT_TRUE(preloader.IsLoading());
}

class BackKeyTest : public PreloaderTest, public ::testing::WithParamInterface<int> {
public:
    // The numbers match the values given to the test suite below. Whatever is not 0, 1 or 2
    // becomes an EditorPreloader, so a further kind needs a case of its own here.
    std::unique_ptr<IPreloader> Make(int kind, PreloaderView& view)
    {
        switch (kind) {
        case 0:
            return std::make_unique<GuiGlobalPreloader>(view, scheduler(), kTimeoutSeconds);
        case 1:
            return std::make_unique<GuiLocalPreloader>(view, scheduler(), kTimeoutSeconds);
        case 2:
            return std::make_unique<PVWPreloader>(view, scheduler(), kTimeoutSeconds);
        default:
            return std::make_unique<EditorPreloader>(view, tweens_, scheduler(), kTimeoutSeconds);
        }
    }
};

TEST_P(BackKeyTest, TheBackKeyClosesTheShowingIndicatorAndLeavesNoHandler)
{
    PreloaderView& view = MakeView("View");
    auto preloader = Make(GetParam(), view);
    // Counted after construction but before Start, so equal counts at the end show that whatever
    // Start registered is gone again. A handler added by the constructor would already be
    // included.
    const std::size_t handlers = MerrowinLab::Events::EventManager::HandlerCount<DeviceBackButtonClickEvent>();
    preloader->Start();
    EXPECT_TRUE(preloader->IsLoading());
    DeviceBackButtonClickEvent::Invoke();
    EXPECT_FALSE(preloader->IsLoading());
    EXPECT_FALSE(view.Owner().ActiveSelf());
    EXPECT_EQ(ended_.size(), 1u);
    EXPECT_EQ(MerrowinLab::Events::EventManager::HandlerCount<DeviceBackButtonClickEvent>(), handlers);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BackKeyTest, ::testing::Values(0, 1, 2, 3));

TEST_F(PreloaderTest, PreloadersMadePerRequestDoNotPileUpBackKeyHandlers)
{
    PreloaderView& view = MakeView("Local");
    // Here the count is taken before there is a preloader at all, so fifty living ones must add
    // nothing once each has been started and ended.
    const std::size_t handlers = MerrowinLab::Events::EventManager::HandlerCount<DeviceBackButtonClickEvent>();
    std::vector<std::unique_ptr<GuiLocalPreloader>> made;
    for (int i = 0; i < 50; ++i) {
        made.push_back(std::make_unique<GuiLocalPreloader>(view, scheduler(), kTimeoutSeconds));
        made.back()->End(made.back()->Start());
    }
    EXPECT_EQ(MerrowinLab::Events::EventManager::HandlerCount<DeviceBackButtonClickEvent>(), handlers);
    made.back()->Start();
    made.clear(); // destroyed while showing: its handler goes with it
    EXPECT_EQ(MerrowinLab::Events::EventManager::HandlerCount<DeviceBackButtonClickEvent>(), handlers);
    // A handler left behind would now run for a destroyed preloader, so this event has to pass
    // without effect.
    DeviceBackButtonClickEvent::Invoke();
}

TEST_F(PreloaderTest, ALocalIndicatorShowsInsideItsPanel)
{
    PreloaderView& view = MakeView("Local");
    engine::SceneObject& panel = scene().CreateObject("Panel", &harness_.RootCanvas());
    GuiLocalPreloader preloader(view, scheduler(), kTimeoutSeconds);
    const std::string id = preloader.StartLocal(panel, {40, -25});
    EXPECT_EQ(view.Owner().Parent(), &panel);
    EXPECT_EQ(view.Transform().AnchoredPosition(), (engine::Vector2{40, -25}));
    EXPECT_TRUE(view.IsLoading());
    // Another request while it shows: a dead id, nothing moves.
    GuiLocalPreloader other(view, scheduler(), kTimeoutSeconds);
    engine::SceneObject& elsewhere = scene().CreateObject("Elsewhere", &harness_.RootCanvas());
    // Both preloaders share one view, which is already showing for the first. The id that the
    // second one gets can therefore end nothing, and the view must keep its place in the first
    // panel.
    other.End(other.StartLocal(elsewhere, {0, 0}));
    EXPECT_EQ(view.Owner().Parent(), &panel);
    EXPECT_TRUE(view.IsLoading());
    other.End(id); // ids belong to the preloader that handed them out
    EXPECT_TRUE(view.IsLoading());
    preloader.End(id);
    EXPECT_FALSE(view.IsLoading());
}

TEST_F(PreloaderTest, TheEditorSliderRunsWhileLoadingAndResetsAtTheEnd)
{
    PreloaderView& view = MakeView("Editor");
    // The time-out of 100 s keeps automatic closing out of the way, since the test runs for only
    // 1.5 s.
    EditorPreloader preloader(view, tweens_, scheduler(), 100);
    const std::string id = preloader.Start();
    Seconds(0.5);
    EXPECT_GT(view.SliderValue(), 0.0f);
    EXPECT_LT(view.SliderValue(), 1.0f);
    Seconds(1.0); // on its way back
    EXPECT_TRUE(preloader.IsLoading());
    preloader.End(id);
    EXPECT_FALSE(preloader.IsLoading());
    EXPECT_FLOAT_EQ(view.SliderValue(), 0.0f);
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(PreloaderTest, TheEditorsEndWithoutAnIdHidesItWhereItIsAndTellsNoOne)
{
    PreloaderView& view = MakeView("Editor");
    EditorPreloader preloader(view, tweens_, scheduler(), 100);
    const std::string id = preloader.Start();
    Seconds(0.5);
    const float reached = view.SliderValue();
    ASSERT_GT(reached, 0.0f);
    // Ending without an id stops the slider where it is and hides the view, but the start stays
    // open for the caller that holds its id. When that id is ended later, the end is announced and
    // the slider goes back to 0.
    preloader.End();
    EXPECT_FALSE(preloader.IsLoading());
    EXPECT_FALSE(view.Owner().ActiveSelf());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(view.SliderValue(), reached) << "the slider stays where it was stopped";
    EXPECT_TRUE(ended_.empty());
    preloader.End(id);
    EXPECT_EQ(ended_.size(), 1u) << "the starter's end is still told";
    EXPECT_FLOAT_EQ(view.SliderValue(), 0.0f);
}

TEST_F(PreloaderTest, ControlSpinnersShowSideBySideAndComeBackToThePool)
{
    PreloaderView& view = MakeView("ControlTemplate");
    // The view serves as a template here: the spinners that appear under the controls are copies
    // of it, and a copy that is not in use rests under the root canvas.
    ControlPreloader preloader(view, harness_.RootCanvas(), scheduler(), kTimeoutSeconds);
    engine::SceneObject& a = scene().CreateObject("ControlA", &harness_.RootCanvas());
    engine::SceneObject& b = scene().CreateObject("ControlB", &harness_.RootCanvas());

    // A start without a control still returns an id of full length, but it is not announced.
    EXPECT_EQ(preloader.Start().size(), 36u);
    EXPECT_TRUE(started_.empty());

    const std::string idA = preloader.Start(a);
    const std::string idB = preloader.Start(b);
    ASSERT_EQ(a.ChildCount(), 1);
    ASSERT_EQ(b.ChildCount(), 1);
    // The copy is remembered by address, because it leaves this control when it is ended and is
    // looked for again under the other one.
    engine::SceneObject* copyA = &a.GetChild(0);
    EXPECT_TRUE(copyA->ActiveSelf());
    EXPECT_TRUE(copyA->GetComponent<PreloaderView>()->IsLoading());
    EXPECT_TRUE(preloader.IsLoading(idA));
    // Asked without an id, the preloader answers false although two spinners are running, so
    // callers have to ask with the id they were given.
    EXPECT_FALSE(preloader.IsLoading());

    // No time-out and no back key for spinners.
    Seconds(kTimeoutSeconds + 1);
    DeviceBackButtonClickEvent::Invoke();
    EXPECT_TRUE(preloader.IsLoading(idA));
    EXPECT_TRUE(preloader.IsLoading(idB));

    // Ending one spinner leaves the other control alone. The copy is switched off, goes back under
    // the root canvas and is announced once; ending the same id again changes nothing.
    preloader.End(idA);
    EXPECT_FALSE(preloader.IsLoading(idA));
    EXPECT_EQ(a.ChildCount(), 0);
    EXPECT_FALSE(copyA->ActiveSelf());
    EXPECT_EQ(copyA->Parent(), &harness_.RootCanvas());
    EXPECT_EQ(b.ChildCount(), 1);
    EXPECT_EQ(ended_.size(), 1u);
    preloader.End(idA);
    EXPECT_EQ(ended_.size(), 1u);

    // The second control still has its own spinner at index 0, so the reused copy comes at index
    // 1.
    preloader.Start(b);
    EXPECT_EQ(b.ChildCount(), 2);
    EXPECT_EQ(&b.GetChild(1), copyA); // reused from the pool
}

TEST_F(PreloaderTest, ASpinnerDestroyedWithItsControlIsNotReused)
{
    PreloaderView& view = MakeView("ControlTemplate");
    ControlPreloader preloader(view, harness_.RootCanvas(), scheduler(), kTimeoutSeconds);
    engine::SceneObject& a = scene().CreateObject("ControlA", &harness_.RootCanvas());
    const std::string id = preloader.Start(a);
    // The spinner is a child of the control and is destroyed with it at once, while its id is
    // still open. End has to cope with the dead copy and keep it out of the pool, or the next
    // start would be given an object that no longer exists.
    scene().DestroyImmediate(a);
    preloader.End(id);
    engine::SceneObject& b = scene().CreateObject("ControlB", &harness_.RootCanvas());
    preloader.Start(b);
    // An ASSERT, because the next line reads child 0.
    ASSERT_EQ(b.ChildCount(), 1);
    EXPECT_TRUE(b.GetChild(0).ActiveSelf());
}

TEST_F(PreloaderTest, TheManagerResolvesANewLocalPreloaderPerRequest)
{
    // Before a container is set the manager answers null instead of failing.
    EXPECT_EQ(PreloaderManager::GetLocalPreloader(), nullptr);
    PreloaderView& view = MakeView("Local");
    engine::Container container;
    // AsTransient has a new preloader built for each request. With one shared object the two
    // pointers compared below would be equal.
    container.Bind<IPreloader>()
        .WithId(PreloaderType::GuiLocal)
        .FromMethod<GuiLocalPreloader>([&](engine::Container&) {
            return std::make_shared<GuiLocalPreloader>(view, scheduler(), kTimeoutSeconds);
        })
        .AsTransient();
    // A second binding of the same interface under another id, so the interface alone does not
    // single out the local preloader.
    container.Bind<IPreloader>()
        .WithId(PreloaderType::Pvw)
        .FromMethod<PVWPreloader>([&](engine::Container&) {
            return std::make_shared<PVWPreloader>(view, scheduler(), kTimeoutSeconds);
        });
    container.FinishComposition();
    PreloaderManager::SetContainer(&container);
    GuiLocalPreloader* first = PreloaderManager::GetLocalPreloader();
    GuiLocalPreloader* second = PreloaderManager::GetLocalPreloader();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // The container is a local object, so the manager's static pointer to it is cleared before the
    // test returns.
    PreloaderManager::SetContainer(nullptr);
}

} // namespace
