#include "runtime/repeat/ActionRepeatData.h"
#include "runtime/repeat/ActionRepeatService.h"
#include "runtime/repeat/ButtonAnimationService.h"
#include "runtime/repeat/ControlBackgroundAnimation.h"

#include "presentation/PresentationHarness.h"
#include "runtime/services/ControlInputAttacher.h"
#include "support/ControlActionRoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::Network::Services::ActionRepeatData;
using PVA::Network::Services::ActionRepeatService;
using PVA::Network::Services::ButtonAnimationService;
using PVA::Network::Services::ControlBackgroundAnimation;

// The drawn fixture with the action road (the desktop's records are kept) and the repeat service
// subscribed after it, as the app composes them; the button "h-lights" taps "lights-on".
class ActionRepeatTest : public ::testing::Test {
protected:
    using Constructor = PVA::Network::NetworkControlActionInfoConstructor;

    ActionRepeatTest()
    {
        harness.controlFacades.SetInputAttacher([this](PVA::GUI::ControlFacade& facade) { return attacher.Attach(facade); });
        layout = harness.Load("presentation-layout.json");
        harness.Render(layout);
        button = ControlActionRoad::ModelOf(harness, "Button_h-lights");
        ControlActionRoad::AddAction(button, ActionType::Tap, "lights-on");
        records = constructor.AddOnEventInfoConstructed([this](const NetworkCore::EventInfo&) { ++sent; });
        service.Initialize();
    }

    static Constructor::Lookups Lookups(ActionRepeatService& service)
    {
        auto lookups = ControlActionRoad::Lookups();
        lookups.IsRepeatRunning = [&service](const Constructor::ControlPtr& control) { return service.IsRepeatRunning(control); };
        return lookups;
    }
    void Repeat(const std::string& interval, std::optional<int> cycles = std::nullopt, std::optional<int> forMs = std::nullopt)
    {
        WidgetTest::AddAttribute(button, PropertyType::Repeat, AttributeType::RepeatTimeSpan, DynamicValue(interval));
        if (cycles) {
            WidgetTest::AddAttribute(button, PropertyType::Repeat, AttributeType::DisableCycles, DynamicValue(*cycles));
        }
        if (forMs) {
            WidgetTest::AddAttribute(button, PropertyType::Repeat, AttributeType::DisableTimeSpan, DynamicValue(*forMs));
        }
    }
    void Tap() { harness.scene.Tap(ControlActionRoad::CentreOf(harness, "Button_h-lights")); }
    void Wait(std::chrono::milliseconds time) { harness.scene.Step(static_cast<int>(time / std::chrono::microseconds(16667))); }
    engine::SceneObject* Overlay() const
    {
        engine::SceneObject* background = harness.ViewOf("Button_h-lights")->GetTargetObject(PropertyType::Background, AttributeType::None);
        for (engine::SceneObject* child : background->Children()) {
            if (child->Name() == ButtonAnimationService::AnimationObjectName) {
                return child;
            }
        }
        return nullptr;
    }

    PresentationTest::PresentationHarness harness;
    PVA::GUI::Services::ControlInputAttacher attacher{harness.scene.GetScheduler(), ControlActionRoad::TriggerSettings(harness)};
    ActionRepeatService service{harness.scene.GetScheduler()};
    Constructor constructor{Lookups(service)};
    std::shared_ptr<LayoutModel> layout;
    std::shared_ptr<ControlModel> button;
    int sent = 0;
    engine::Subscription records;
};

TEST_F(ActionRepeatTest, ATapStartsRepeatingAtTheIntervalAndTheNextTapOnlyStopsIt)
{
    Repeat("250");
    Tap();
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(service.IsRepeatRunning(button));
    Wait(std::chrono::milliseconds(1010));
    EXPECT_EQ(sent, 5) << "the user's tap and a repeat every 250 ms";
    Tap();
    EXPECT_FALSE(service.IsRepeatRunning(button));
    Wait(std::chrono::milliseconds(1000));
    EXPECT_EQ(sent, 5) << "the stopping tap is not sent and nothing repeats";
}

TEST_F(ActionRepeatTest, TheCycleAndTimeLimitsEndTheRepeatByThemselves)
{
    Repeat("100", 3);
    Tap();
    Wait(std::chrono::milliseconds(1000));
    EXPECT_EQ(sent, 3) << "the user's tap and two repeats";
    EXPECT_FALSE(service.IsRepeatRunning(button));

    auto other = ControlActionRoad::ModelOf(harness, "Button_h-music");
    WidgetTest::AddAttribute(other, PropertyType::Repeat, AttributeType::RepeatTimeSpan, DynamicValue(100));
    WidgetTest::AddAttribute(other, PropertyType::Repeat, AttributeType::DisableTimeSpan, DynamicValue(350));
    service.StartRepeating(other);
    Wait(std::chrono::milliseconds(1000));
    EXPECT_FALSE(service.IsRepeatRunning(other));
}

TEST_F(ActionRepeatTest, TheOverlaySweepsEachIntervalAndGoesWithTheUsersStop)
{
    Repeat("500");
    Tap();
    ASSERT_TRUE(Overlay());
    auto* sweep = Overlay()->GetComponent<ControlBackgroundAnimation>();
    ASSERT_TRUE(sweep);
    EXPECT_TRUE(sweep->IsAnimating());
    Wait(std::chrono::milliseconds(250));
    EXPECT_NEAR(sweep->FillAmount(), 0.5F, 0.1F);
    Wait(std::chrono::milliseconds(300));  // the repeat restarted it
    EXPECT_TRUE(sweep->IsAnimating());
    EXPECT_GT(sweep->FillAmount(), 0.7F);
    Tap();
    harness.scene.Step();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(ActionRepeatTest, ShortIntervalsHaveNoOverlayAndAnInvalidIntervalIsHalfASecond)
{
    Repeat("100");
    Tap();
    EXPECT_TRUE(service.IsRepeatRunning(button));
    EXPECT_EQ(Overlay(), nullptr);
    auto plain = WidgetTest::NewTyped("plain", ControlType::Button);
    WidgetTest::AddAttribute(plain, PropertyType::Repeat, AttributeType::RepeatTimeSpan, DynamicValue(std::string("soon")));
    EXPECT_FALSE(ActionRepeatData::HasRepeatData(*plain));
    EXPECT_EQ(ActionRepeatData::Make(plain, engine::Duration::zero())->RepeatRate, std::chrono::milliseconds(500));
}

} // namespace
