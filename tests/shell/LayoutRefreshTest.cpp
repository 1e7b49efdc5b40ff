// Pulling the layout down to refresh it: the spinner follows the finger at half its speed within
// its offsets, a pull past the destination sends one layout refresh and spins until the layout
// arrives (or the wait times out), and nothing is pulled in the editor or on a slider.
#include "app/widgets/ModeFixture.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "model/events/ControlEvents.h"
#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "shell/GuiRect.h"
#include "shell/events/ShowHintEvent.h"
#include "shell/refresh/LayoutRefreshService.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <gtest/gtest.h>

namespace LayoutRefreshTest {
namespace {

using PVA::Core::Models::ControlType;
using PVA::Core::States::AppModeType;
using PVA::GUI::LayoutRefreshService;
using PVA::GUI::PullRefreshSpinner;

// Drives the layout's pull-to-refresh with simulated pointer input and frame steps, and counts the
// refresh requests and layout-refreshed hints that come out. A pull is a press, a begin-drag event
// for a control, a run of moves and usually a release; the wait it starts ends with a
// layout-received event or a timeout. The service, the app mode and both counters last for a whole
// test, so a test with several cases must let one wait end before the next pull.
class LayoutRefreshTest : public ::testing::Test {
protected:
    LayoutRefreshTest()
    {
        // The bindings must be in place before FinishComposition, and the controller is resolved
        // only after it.
        container_.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container_.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container_.FinishComposition();
        appMode_ = &container_.Resolve<PVA::Core::Controllers::AppModeStateController>();
        // Pulls are ignored in the editor, so the fixture starts in view mode and a test has to
        // choose the editor itself.
        appMode_->SetAppModeState(AppModeType::View);
        auto& scene = harness_.GetScene();
        // The anchor is the top centre of the canvas and the pivot is the spinner's bottom edge,
        // so at rest it sits just above the top and moves down into view.
        base_ = &PVA::GUI::GuiRect::Create(scene, "Spinner", harness_.RootCanvas(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {40, 40});
        icon_ = &PVA::GUI::GuiRect::Create(scene, "Icon", *base_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill_ = &icon_->AddComponent<engine::Image>();
        // The offsets are, in order, the resting place at 0, the furthest the spinner may go at
        // 120, and the destination at 64 that a pull must pass to count.
        service_ = std::make_unique<LayoutRefreshService>(scene, harness_.GetScheduler(), PullRefreshSpinner::Parts{base_, icon_, fill_},
                                                         PullRefreshSpinner::Offsets{0, 120, 64}, nullptr);
        subscriptions_.push_back(PVA::Core::Signals::LayoutRefreshEvent::SubscribeToken([this] { ++refreshes_; }));
        subscriptions_.push_back(PVA::GUI::ShowHintEvent::SubscribeToken([this](const auto& data) {
            hints_ += data.Type == PVA::GUI::PopupHintType::LayoutRefreshed ? 1 : 0;
        }));
    }
    // The factory keeps the tween manager in static state. This body runs before the members are
    // destroyed, so the factory lets go of tweens_ while it still exists.
    ~LayoutRefreshTest() override { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }

    // A finger put down on a control, moved `down` pixels downwards in steps, and lifted.
    void Pull(float down, ControlType type = ControlType::Button, bool lift = true)
    {
        const engine::Vector2 start{540, 1500};
        harness_.PointerDown(start);
        auto facade = std::make_shared<PVA::GUI::ControlFacade>(WidgetTest::NewTyped("pulled", type));
        PVA::Core::Signals::ControlBeginDragEvent::Invoke(PVA::Core::Signals::ControlBeginDragEventData{facade});
        // The way is split into ten moves with a frame after each, so the service sees a drag
        // rather than one jump; a pull of 200 moves 20 pixels per frame.
        for (int i = 1; i <= 10; ++i) {
            harness_.PointerMove({start.x, start.y - down * i / 10});
            harness_.Step();
        }
        // With lift set to false the finger stays down, so a test can read the spinner in mid-pull
        // and must release the pointer itself.
        if (lift) {
            harness_.PointerUp({start.x, start.y - down});
            harness_.Step();
        }
    }
    // The anchored y falls as the spinner comes down, so the sign is turned to give a positive
    // distance.
    float Offset() const { return -base_->Transform().AnchoredPosition().y; }
    // The division drops any part of a frame, and the two extra frames make sure the wait is not
    // cut short.
    void Wait(engine::Duration time) { harness_.Step(static_cast<int>(time / engine::SceneHarness::kFrame) + 2); }

    engine::SceneHarness harness_;
    engine::TweenManager tweens_{harness_.GetScheduler()};
    // The comma expression registers the manager during member initialisation, before the
    // constructor's body builds the service. It has to stay below tweens_, whose address it takes.
    bool tweensRegistered_ = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_), true);
    engine::Container container_;
    PVA::Core::Controllers::AppModeStateController* appMode_ = nullptr;
    engine::SceneObject* base_ = nullptr;
    engine::SceneObject* icon_ = nullptr;
    engine::Image* fill_ = nullptr;
    std::unique_ptr<LayoutRefreshService> service_;
    int refreshes_ = 0;
    int hints_ = 0;
    // Being declared last, the subscriptions are destroyed first, so no handler can touch the
    // counters or the service after those are gone.
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(LayoutRefreshTest, APullPastTheDestinationSendsOneRefreshAndTheSpinnerEndsWhenTheLayoutArrives)
{
    // At half the finger's speed 200 pixels move the spinner by 100, which is past the destination
    // of 64.
    Pull(200);
    EXPECT_EQ(refreshes_, 1);
    EXPECT_TRUE(service_->IsRefreshing());
    Wait(std::chrono::milliseconds(250));
    EXPECT_NEAR(Offset(), 64, 0.5f) << "it spins at the destination";
    const float turned = icon_->Transform().LocalRotation();
    harness_.Step(10);
    EXPECT_NE(icon_->Transform().LocalRotation(), turned) << "the icon turns";

    Pull(200);
    EXPECT_EQ(refreshes_, 1) << "no pull while refreshing";

    PVA::Core::Signals::NetworkLayoutReceivedEvent::Invoke();
    Wait(std::chrono::milliseconds(400));
    EXPECT_EQ(hints_, 0) << "the spinner waits half a second first";
    EXPECT_TRUE(service_->IsRefreshing());
    // The two waits add up to 750 ms, which covers the half-second hold and the spinner's way back
    // to rest.
    Wait(std::chrono::milliseconds(350));
    EXPECT_EQ(hints_, 1) << "the layout-refreshed hint";
    EXPECT_FALSE(service_->IsRefreshing());
    EXPECT_NEAR(Offset(), 0, 0.5f);
    EXPECT_FLOAT_EQ(base_->Transform().LocalScale().x, 1) << "back at rest at full size";
    EXPECT_FLOAT_EQ(icon_->Transform().LocalRotation(), 0);
}

TEST_F(LayoutRefreshTest, AWaitWithoutAnAnswerTimesOutAndThePullsWorkAgain)
{
    Pull(200);
    ASSERT_TRUE(service_->IsRefreshing());
    Wait(LayoutRefreshService::RefreshTimeout - std::chrono::milliseconds(100));
    EXPECT_TRUE(service_->IsRefreshing());
    Wait(std::chrono::milliseconds(350)); // the timeout, then the spinner shrinks away
    EXPECT_FALSE(service_->IsRefreshing());
    EXPECT_EQ(hints_, 0) << "nothing was refreshed";
    // The wait is already over, so this layout has nothing to end and must not bring up a hint.
    PVA::Core::Signals::NetworkLayoutReceivedEvent::Invoke();
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(hints_, 0) << "a late layout ends nothing";
    Pull(200);
    EXPECT_EQ(refreshes_, 2);
}

TEST_F(LayoutRefreshTest, TheSpinnerFollowsAtHalfSpeedWithinItsOffsetsAndAShortPullSlidesBack)
{
    Pull(100, ControlType::Button, false);
    EXPECT_NEAR(Offset(), 50, 0.5f) << "half the finger's way";
    // The fill shrinks as the spinner moves: 1 - 50 / 120 is about 0.58 here, and at the largest
    // offset of 120 it reaches 0.
    EXPECT_NEAR(fill_->FillAmount(), 1 - 50.0f / 120, 0.01f);
    harness_.PointerUp({540, 1400});
    harness_.Step();
    EXPECT_EQ(refreshes_, 0) << "short of the destination";
    Wait(std::chrono::milliseconds(250));
    EXPECT_NEAR(Offset(), 0, 0.5f);

    // Half of 1000 would be 500, so this pull shows the limit of 120.
    Pull(1000, ControlType::Button, false);
    EXPECT_NEAR(Offset(), 120, 0.5f) << "never beyond the largest offset";
    EXPECT_NEAR(fill_->FillAmount(), 0, 0.01f);
    // Back up past where the finger began: the pull lets go at once, counted by the offset then.
    harness_.PointerMove({540, 1560});
    harness_.Step();
    EXPECT_EQ(refreshes_, 1);
    harness_.PointerUp({540, 1560});
}

TEST_F(LayoutRefreshTest, NoPullInTheEditorNorOnASliderOrATouchpad)
{
    struct Case {
        AppModeType mode;
        ControlType type;
        int refreshes;
    };
    for (const Case& c : {Case{AppModeType::Editor, ControlType::Button, 0}, Case{AppModeType::View, ControlType::Slider, 0},
                          Case{AppModeType::View, ControlType::TouchpadInputEmulator, 0}, Case{AppModeType::View, ControlType::Button, 1}}) {
        refreshes_ = 0;
        appMode_->SetAppModeState(c.mode);
        Pull(200, c.type);
        EXPECT_EQ(refreshes_, c.refreshes) << static_cast<int>(c.type);
        // The case that does refresh starts a wait, so each case outlasts the timeout and leaves
        // the service free for the next.
        Wait(LayoutRefreshService::RefreshTimeout + std::chrono::milliseconds(300));
    }
}

TEST_F(LayoutRefreshTest, OnlyADrawnLayoutIsAnnouncedAsRefreshedAndEitherEndsTheWait)
{
    using namespace PVA::Core::Signals;
    const struct {
        const char* name;
        std::shared_ptr<PVA::Core::Models::ILayout> drawn;
        int hints;
    } cases[] = {
        {"drawn", std::make_shared<PVA::Core::Models::ApplicationLayoutModel>(), 1},
        // The desktop's layout did not read: the page shown before stays, nothing was refreshed.
        {"not drawn", nullptr, 0},
    };
    for (const auto& c : cases) {
        // Only the hints start over for each case. The refresh count runs on, so the 3 at the end
        // is one pull for each of the two cases and the last pull.
        hints_ = 0;
        Pull(200);
        ASSERT_TRUE(service_->IsRefreshing()) << c.name;
        // This event carries the drawn layout, or null, and comes before the one that ends the
        // wait. The hint depends on what it carried, while the wait ends in both cases.
        NetworkEvent::Invoke(NetworkEventSignalData(AnyObject(c.drawn), NetworkEventSignalType::LayoutLoaded));
        NetworkLayoutReceivedEvent::Invoke();
        Wait(LayoutRefreshService::HideDelay + std::chrono::milliseconds(350));
        EXPECT_EQ(hints_, c.hints) << c.name;
        EXPECT_FALSE(service_->IsRefreshing()) << c.name << ": the wait ended";
    }
    Pull(200);
    EXPECT_EQ(refreshes_, 3) << "pulls work again";
}

TEST_F(LayoutRefreshTest, TheRefreshCommandSendsAnotherRequestWhileOneRuns)
{
    using Parser = PVA::Network::ActionCommandParser;
    const PVA::Core::Signals::ActionCommandEventSignalData command(Parser::ActionCommand("", "", Parser::CommandType::LayoutRefresh), nullptr, "");
    PVA::Core::Signals::ActionCommandEvent::Invoke(command);
    // A second pull is ignored during a refresh, but a second command still sends its own request.
    PVA::Core::Signals::ActionCommandEvent::Invoke(command);
    EXPECT_EQ(refreshes_, 2);
    EXPECT_TRUE(service_->IsRefreshing());
}

} // namespace
} // namespace LayoutRefreshTest
