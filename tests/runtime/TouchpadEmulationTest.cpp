#include "runtime/services/ControlEventInputTrigger.h"
#include "runtime/services/ControlInputAttacher.h"
#include "support/ControlActionRoad.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "model/events/ControlEvents.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::GUI::Services::ControlEventInputTrigger;

using Sent = std::pair<ActionType, std::string>;

// A control's trigger fed by hand: the fingers of each frame are set before the frame runs.
class TouchpadEmulationTest : public ::testing::Test {
protected:
    void Make(ControlType type)
    {
        control = WidgetTest::NewTyped("T", type);
        trigger.emplace(scheduler, ControlEventInputTrigger::Settings{0.5f, [] { return true; },
                                                                      [this]() -> const std::vector<engine::TouchState>& { return touches; },
                                                                      [] { return false; }, nullptr});
        trigger->Initialize(control, nullptr);
        actions = PVA::Core::Signals::ControlActionEvent::SubscribeToken([this](const PVA::Core::Signals::ControlActionEventSignalData& data) {
            if (data.ActionType == ActionType::Drag || data.ActionType == ActionType::VerticalScroll) {
                sent.emplace_back(data.ActionType, data.Value.ToString());
            }
        });
    }
    // Puts `fingers` fingers down and starts the drag on the control.
    void BeginDrag(int fingers)
    {
        touches.assign(static_cast<std::size_t>(fingers), engine::TouchState{});
        for (int i = 0; i < fingers; ++i) {
            touches[static_cast<std::size_t>(i)].fingerId = i;
        }
        trigger->OnPointerDown();
        trigger->OnPointerDrag();
    }
    // One frame in which the first finger moved by delta (the others with it).
    void Frame(engine::Vector2 delta)
    {
        for (auto& touch : touches) {
            touch.deltaPosition = delta;
            touch.phase = delta.x == 0 && delta.y == 0 ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved;
        }
        clock.Advance(std::chrono::microseconds(16667));
        scheduler.RunFrame();
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::vector<engine::TouchState> touches;
    std::shared_ptr<ControlModel> control;
    std::optional<ControlEventInputTrigger> trigger;
    std::vector<Sent> sent;
    engine::Subscription actions;
};

TEST_F(TouchpadEmulationTest, EachFrameOfAOneFingerDragSendsItsMoveWithUpNegative)
{
    Make(ControlType::TouchpadInputEmulator);
    BeginDrag(1);
    Frame({3, 2});
    Frame({0, 0});
    Frame({-1.5F, -4});
    Frame({0, 7});
    const std::vector<Sent> expected{{ActionType::Drag, "3 -2"}, {ActionType::Drag, "-1.5 4"}, {ActionType::Drag, "0 -7"}};
    EXPECT_EQ(sent, expected);
}

TEST_F(TouchpadEmulationTest, TwoFingersScrollOncePerFiftyPixelsByTheDirectionOfTheCrossingFrame)
{
    Make(ControlType::TouchpadInputEmulator);
    BeginDrag(2);
    Frame({0, 20});
    Frame({0, 20});
    EXPECT_TRUE(sent.empty());
    Frame({0, -20});  // 60 px in all: this frame's direction decides
    ASSERT_EQ(sent, (std::vector<Sent>{{ActionType::VerticalScroll, "S-"}}));
    EXPECT_EQ(trigger->ScrollHandler().ScrollDistance(), 0);
    Frame({0, 30});
    Frame({0, 30});
    EXPECT_EQ(sent.back(), (Sent{ActionType::VerticalScroll, "S+"}));
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(TouchpadEmulationTest, AThirdFingerMovesAgainAndLiftingForgetsTheScrollDistance)
{
    Make(ControlType::TouchpadInputEmulator);
    BeginDrag(2);
    Frame({0, 40});
    trigger->OnPointerUp();
    EXPECT_EQ(trigger->ScrollHandler().ScrollDistance(), 0);
    BeginDrag(2);
    Frame({0, 40});
    EXPECT_TRUE(sent.empty()) << "40 px since the finger came back";
    BeginDrag(3);
    Frame({5, 5});
    EXPECT_EQ(sent, (std::vector<Sent>{{ActionType::Drag, "5 -5"}}));
}

TEST_F(TouchpadEmulationTest, OtherControlsNeitherMoveNorScroll)
{
    Make(ControlType::Button);
    BeginDrag(1);
    Frame({3, 2});
    BeginDrag(2);
    Frame({0, 60});
    EXPECT_TRUE(sent.empty());
}

} // namespace

namespace {

// The touchpad drawn on the headless scene: a finger dragged over it reaches the action road.
TEST(TouchpadOnSceneTest, AFingerDraggedOverTheDrawnTouchpadSendsItsMovesAndNoTap)
{
    PresentationSupport::PresentationStack stack;
    PVA::GUI::Services::ControlInputAttacher attacher{stack.scene.GetScheduler(), ControlActionRoad::TriggerSettings(stack)};
    stack.controlFacades.SetInputAttacher([&attacher](PVA::GUI::ControlFacade& facade) { return attacher.Attach(facade); });
    const auto layout = ControlActionRoad::ButtonAndTouchpad(stack);
    stack.Render(layout, 12);
    ControlActionRoad::AddAction(ControlActionRoad::ModelOf(stack, "TouchpadInputEmulator_pad"), ActionType::Tap, "click");
    PVA::Network::NetworkControlActionInfoConstructor constructor{ControlActionRoad::Lookups()};
    std::vector<std::pair<std::string, std::string>> sent;
    const auto road = constructor.AddOnEventInfoConstructed([&](const NetworkCore::EventInfo& info) {
        sent.emplace_back(info.ControlParam->ControlParamUId().value_or(""), info.ControlParam->ControlParamValue().value_or(""));
    });

    const engine::Vector2 centre = ControlActionRoad::CentreOf(stack, "TouchpadInputEmulator_pad");
    stack.scene.Drag(centre, centre + engine::Vector2{100, 50}, 5);
    ASSERT_FALSE(sent.empty());
    for (const auto& [uid, value] : sent) {
        EXPECT_EQ(uid, "cp-Drag");
        EXPECT_NE(value, "move") << "the move's own text, not the action's";
    }
    EXPECT_EQ(sent.back().second, "20 -10") << "the last frame's move: right and up";
    layout->Dispose();
}

} // namespace
