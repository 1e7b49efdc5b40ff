#include "runtime/services/ControlEventInputTrigger.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "model/events/ControlEvents.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::GUI::Services::ControlEventInputTrigger;
using PVA::GUI::Services::PointerMode;
using namespace std::chrono_literals;

// A button in view mode with a 0.5 s press delay on a manual clock at 60 frames a second.
class ControlEventInputTriggerTest : public ::testing::Test {
protected:
    ControlEventInputTriggerTest()
    {
        trigger.Initialize(button, nullptr);
        actions = PVA::Core::Signals::ControlActionEvent::SubscribeToken(
            [this](const PVA::Core::Signals::ControlActionEventSignalData& data) { seen.push_back(data.ActionType); });
        scheduler.RunFrame();
    }

    void Frames(int count, engine::Duration frame = std::chrono::microseconds(16667))
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frame);
            scheduler.RunFrame();
        }
    }

    void AddHold()
    {
        const auto attribute = WidgetTest::AddAttribute(button, PropertyType::Action, AttributeType::Action, DynamicValue());
        attribute->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Hold, DynamicValue(std::string("vol+"))), false);
    }

    int Count(ActionType type) const { return static_cast<int>(std::count(seen.begin(), seen.end(), type)); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    bool viewMode = true;
    std::shared_ptr<ControlModel> button = WidgetTest::NewTyped("B", ControlType::Button);
    ControlEventInputTrigger trigger{scheduler, {0.5f, [this] { return viewMode; }, {}}};
    std::vector<ActionType> seen;
    engine::Subscription actions;
};

TEST_F(ControlEventInputTriggerTest, AQuickTapGivesOneTap)
{
    trigger.OnPointerDown();
    Frames(5);
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    EXPECT_EQ(seen, std::vector<ActionType>{ActionType::Tap});
    EXPECT_EQ(trigger.Mode(), PointerMode::None);
}

TEST_F(ControlEventInputTriggerTest, ALongPressGivesOnlyTheLongTapEvenWhenLiftedAtOnce)
{
    for (const int pressedFrames : {0, 1, 10}) {
        seen.clear();
        trigger.OnPointerDown();
        Frames(31 + pressedFrames);
        trigger.OnPointerUp();
        trigger.OnPointerClick();
        EXPECT_EQ(seen, std::vector<ActionType>{ActionType::LongTap}) << pressedFrames;
        EXPECT_EQ(trigger.Mode(), PointerMode::Up);
    }
}

TEST_F(ControlEventInputTriggerTest, ADragGivesNoTap)
{
    trigger.OnPointerDown();
    Frames(2);
    trigger.OnPointerDrag();
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlEventInputTriggerTest, ADisabledControlOrTheEditorGivesNothing)
{
    viewMode = false;
    trigger.OnPointerDown();
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    viewMode = true;
    button->SetEnabled(false);
    trigger.OnPointerDown();
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlEventInputTriggerTest, ATwoSecondHoldSpeedsUpAndStopsAtTheLift)
{
    AddHold();
    trigger.OnPointerDown();
    EXPECT_EQ(Count(ActionType::Hold), 1);
    Frames(500, 1ms);
    EXPECT_EQ(Count(ActionType::Hold), 11);
    Frames(550, 1ms);
    EXPECT_EQ(Count(ActionType::Hold), 33);
    Frames(950, 1ms);
    const int atTwoSeconds = Count(ActionType::Hold);
    EXPECT_NEAR(atTwoSeconds, 112, 3);
    trigger.OnPointerUp();
    Frames(100, 1ms);
    EXPECT_EQ(Count(ActionType::Hold), atTwoSeconds);
}

TEST_F(ControlEventInputTriggerTest, AHoldRaisesAtMostOneEventAFrame)
{
    AddHold();
    trigger.OnPointerDown();
    Frames(40, 100ms);
    EXPECT_LE(Count(ActionType::Hold), 41);
}

} // namespace
