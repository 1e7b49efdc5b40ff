/*
 * Checks when the app stops drawing to save power and what wakes it again. The fixture puts one
 * button over the whole GUI, lets frames pass and asks whether the display is off; the button
 * counts the presses that reach it. Without input, drawing stops after 15 seconds, which the tests
 * bracket with waits just below and just above. Touches, keys, desktop messages, preloaders and
 * connection changes then have to wake it, restart the timer or hold it back.
 */
#include "PowerFixture.h"

#include "engine/scene/EventHandlers.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "network/events/NetworkEvents.h"
#include "app/power/RenderingOptimization.h"
#include "app/power/RenderingOptimizationController.h"
#include "link/session/ServerCallbackInfo.h"
#include "network/events/NetworkConnectionChangedEvent.h"

#include <memory>

namespace {

using PVA::Core::Services::RenderingOptimization;
using PVA::Core::Services::RenderingOptimizationController;

// A control that counts what reaches it.
class PressCounter final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler {
public:
    int downs = 0;
    int ups = 0;
    int clicks = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnPointerUp(engine::PointerEventData&) override { ++ups; }
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PressCounter>(*this); }
};

class RenderingOptimizationTest : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        gui_ = &scene().CreateObject("GUI", &harness_.RootCanvas());
        gui_->Transform().StretchToFill();
        // The button is a child of the GUI object, so it is out of reach while the GUI is switched
        // off. That lets the tests tell a real press from a replayed one.
        engine::SceneObject& button = scene().CreateObject("Button", gui_);
        button.Transform().StretchToFill();
        button.AddComponent<engine::Image>();
        counter_ = &button.AddComponent<PressCounter>();
        optimization_ = std::make_unique<RenderingOptimization>(scene(), gui_, &harness_.GetCanvas());
        controller_ = std::make_unique<RenderingOptimizationController>(*optimization_);
        controller_->Initialize();
        harness_.Step();
    }
    void TearDown() override
    {
        // The controller holds a reference to the optimization, so it goes first. Both go before
        // the base class clears the current scheduler.
        controller_.reset();
        optimization_.reset();
        PowerFixture::TearDown();
    }
    bool Off() const { return !optimization_->IsDisplayOn(); }

    engine::SceneObject* gui_ = nullptr;
    PressCounter* counter_ = nullptr;
    std::unique_ptr<RenderingOptimization> optimization_;
    std::unique_ptr<RenderingOptimizationController> controller_;
};

TEST_F(RenderingOptimizationTest, DrawingStopsAfterTheInactivityTime)
{
    Seconds(14.8);
    EXPECT_FALSE(Off());
    // The two waits add up to 15.2 s, just past the limit, while 14.8 s was just short of it.
    Seconds(0.4);
    EXPECT_TRUE(Off());
    EXPECT_FALSE(gui_->ActiveSelf());
    EXPECT_FALSE(harness_.GetCanvas().Enabled());

    // A key wakes it as well.
    optimization_->NotifyKeyDown('A');
    // The key is reported outside the frame loop, so one frame runs before the result is checked.
    harness_.Step();
    EXPECT_FALSE(Off());
    EXPECT_TRUE(gui_->ActiveSelf());
    EXPECT_TRUE(harness_.GetCanvas().Enabled());
}

TEST_F(RenderingOptimizationTest, TheDesktopDelayPlusTenSecondsIsTheShutOffTime)
{
    optimization_->SetInactivityDuration(20 + 10);
    // The tap restarts the timer, so the new limit of 30 s is counted from here: still on at 29.8
    // s and off at 30.2 s.
    harness_.Tap({100, 100});
    Seconds(29.8);
    EXPECT_FALSE(Off());
    Seconds(0.4);
    EXPECT_TRUE(Off());
}

TEST_F(RenderingOptimizationTest, NeverWhileTheKeyboardIsOpen)
{
    device_.keyboard = {true, true, false, 600};
    // Four times the limit passes with the keyboard open. Closing it does not switch off at once
    // either; the following 15.3 s bring the shut-off.
    Seconds(60);
    EXPECT_FALSE(Off());
    device_.keyboard.visible = false;
    Seconds(15.3);
    EXPECT_TRUE(Off());
}

TEST_F(RenderingOptimizationTest, TheWakingTouchPressesTheControlTwoFramesLater)
{
    Seconds(16);
    ASSERT_TRUE(Off());
    // The GUI comes back within this call, before any frame, yet too late for the touch that
    // caused it. That touch is replayed to the button some frames later.
    harness_.PointerDown({300, 300});
    EXPECT_FALSE(Off());
    EXPECT_EQ(counter_->downs, 0); // the real press met a switched-off GUI
    harness_.Step(2);
    harness_.Step();
    EXPECT_EQ(counter_->downs, 1);
    harness_.Step(10); // finger held
    EXPECT_EQ(counter_->ups, 0);
    // The real release completes the replayed press: one down, one up and one click, as if the
    // first touch had landed directly.
    harness_.PointerUp({300, 300});
    harness_.Step(3);
    EXPECT_EQ(counter_->ups, 1);
    EXPECT_EQ(counter_->clicks, 1);
    EXPECT_EQ(counter_->downs, 1);

    // Later touches are ordinary ones.
    harness_.Tap({300, 300});
    harness_.Step(5);
    EXPECT_EQ(counter_->downs, 2);
    EXPECT_EQ(counter_->clicks, 2);
}

TEST_F(RenderingOptimizationTest, NoShutOffWhileAPreloaderRuns)
{
    using PVA::Core::Signals::PreloaderEndedEvent;
    using PVA::Core::Signals::PreloaderStartedEvent;
    PreloaderStartedEvent::Invoke({});
    // Far beyond the limit, so the running preloader is what holds the display on. Its end
    // restarts the count, as the next two waits show.
    Seconds(40);
    EXPECT_FALSE(Off());
    PreloaderEndedEvent::Invoke({});
    Seconds(14.8);
    EXPECT_FALSE(Off());
    Seconds(0.4);
    EXPECT_TRUE(Off());
}

TEST_F(RenderingOptimizationTest, DesktopMessagesButPingsRestartTheTimer)
{
    using PVA::Core::Signals::NetworkEvent;
    // The two messages differ only in their type, so the different outcome can come from nothing
    // else.
    struct Ping final : NetworkCore::ServerCallbackInfo {
        Ping() : ServerCallbackInfo(NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_PingResponse) {}
    };
    struct Text final : NetworkCore::ServerCallbackInfo {
        Text() : ServerCallbackInfo(NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_String) {}
    };
    Seconds(10);
    NetworkEvent::Invoke({std::shared_ptr<const NetworkCore::ServerCallbackInfo>(std::make_shared<Ping>()),
                          NetworkEvent::SignalType::None});
    NetworkEvent::Invoke({std::string("layout"), NetworkEvent::SignalType::LayoutLoaded});
    // 10 + 5.3 = 15.3 s since the start: the display goes off on time only if neither the ping nor
    // the loaded layout restarted the timer.
    Seconds(5.3);
    EXPECT_TRUE(Off());

    // A message that is not a ping wakes the display and starts a full new 15 s.
    NetworkEvent::Invoke({std::shared_ptr<const NetworkCore::ServerCallbackInfo>(std::make_shared<Text>()),
                          NetworkEvent::SignalType::None});
    harness_.Step();
    EXPECT_FALSE(Off());
    EXPECT_EQ(counter_->downs, 0); // woken by the desktop: nothing to replay
    Seconds(14.8);
    EXPECT_FALSE(Off());
    Seconds(0.4);
    EXPECT_TRUE(Off());
}

TEST_F(RenderingOptimizationTest, AnOpenLinkPausesPowerSavingUntilItCloses)
{
    using PVA::Network::NetworkConnectionChangedEvent;
    using NetworkCore::NetworkConnectionType;
    // The first type is the new one and the second the one before, so this event opens a link and
    // the one below closes it.
    NetworkConnectionChangedEvent::Invoke({NetworkConnectionType::WiFi, NetworkConnectionType::Default});
    Seconds(30);
    EXPECT_FALSE(Off());
    EXPECT_FALSE(optimization_->IsEnabled());
    NetworkConnectionChangedEvent::Invoke({NetworkConnectionType::Default, NetworkConnectionType::WiFi});
    Seconds(15.3);
    EXPECT_TRUE(Off());

    // A disposed controller no longer hears connection changes, so opening a link must leave power
    // saving enabled.
    controller_->Dispose();
    NetworkConnectionChangedEvent::Invoke({NetworkConnectionType::Internet, NetworkConnectionType::Default});
    EXPECT_TRUE(optimization_->IsEnabled());
}

TEST_F(RenderingOptimizationTest, StoppingReleasesAReplayedPress)
{
    Seconds(16);
    harness_.PointerDown({300, 300});
    harness_.Step(3);
    ASSERT_EQ(counter_->downs, 1);
    // The finger is still down and the button holds a replayed press. Stopping has to send the
    // release itself, or the button would stay pressed. The real release afterwards must not
    // arrive as a second one.
    optimization_->StopOptimization();
    harness_.Step(2);
    EXPECT_EQ(counter_->ups, 1);
    harness_.PointerUp({300, 300});
    harness_.Step(2);
    EXPECT_EQ(counter_->ups, 1);
}

#ifndef NDEBUG
TEST_F(RenderingOptimizationTest, DebugKeysPauseAndResume)
{
    optimization_->NotifyKeyDown('P');
    // Past the limit, but paused by the key P; after R the display goes off again within 15.5 s.
    Seconds(20);
    EXPECT_FALSE(Off());
    optimization_->NotifyKeyDown('R');
    Seconds(15.5);
    EXPECT_TRUE(Off());
}
#endif

} // namespace
