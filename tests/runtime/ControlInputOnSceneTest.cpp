#include "runtime/services/ControlInputAttacher.h"
#include "support/ControlActionRoad.h"

#include "model/events/ControlEvents.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkControlActionInfoConstructor.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/PresentationHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using Constructor = PVA::Network::NetworkControlActionInfoConstructor;
using ControlActionRoad::AddAction;

// The fixture layout drawn on the headless scene, every facade with its input trigger, and the
// action road up to the EventInfo (the catalogue names each action "cp-<kind>").
class ControlInputOnSceneTest : public ::testing::Test {
protected:
    ControlInputOnSceneTest()
    {
        harness.controlFacades.SetInputAttacher([this](PVA::GUI::ControlFacade& facade) { return attacher.Attach(facade); });
        layout = harness.Load("presentation-layout.json");
        harness.Render(layout);
        lights = ControlActionRoad::CentreOf(harness, "Button_h-lights");
        actions = PVA::Core::Signals::ControlActionEvent::SubscribeToken(
            [this](const PVA::Core::Signals::ControlActionEventSignalData& data) { seen.push_back(data.ActionType); });
        infos = constructor.AddOnEventInfoConstructed([this](const NetworkCore::EventInfo& info) { sent.push_back(info); });
    }

    std::shared_ptr<ControlModel> ModelOf(const std::string& name) const { return ControlActionRoad::ModelOf(harness, name); }

    PresentationTest::PresentationHarness harness;
    PVA::GUI::Services::ControlInputAttacher attacher{harness.scene.GetScheduler(), ControlActionRoad::TriggerSettings(harness)};
    Constructor constructor{ControlActionRoad::Lookups()};
    std::shared_ptr<LayoutModel> layout;
    std::vector<ActionType> seen;
    std::vector<NetworkCore::EventInfo> sent;
    engine::Vector2 lights;
    engine::Subscription actions;
    engine::Subscription infos;
};

TEST_F(ControlInputOnSceneTest, ATapAtTheDrawnButtonsCentreGivesItsEventInfo)
{
    const auto button = ModelOf("Button_h-lights");
    ASSERT_TRUE(button);
    AddAction(button, ActionType::Tap, "lights-on");
    harness.scene.Tap(lights);
    EXPECT_EQ(seen, std::vector<ActionType>{ActionType::Tap});
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].ControlParam);
    EXPECT_EQ(sent[0].ControlParam->ControlUId(), "h-lights");
    EXPECT_EQ(sent[0].ControlParam->ControlType(), "Button");
    EXPECT_EQ(sent[0].ControlParam->ControlParamUId(), "cp-Tap");
    EXPECT_EQ(sent[0].ControlParam->ControlParamName(), "Action.Tap");
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "lights-on");
    EXPECT_EQ(sent[0].ControlParam->ControlParamType(), "text");
}

TEST_F(ControlInputOnSceneTest, ALongPressGivesOnlyTheLongTapAndADragNoTap)
{
    const auto button = ModelOf("Button_h-lights");
    ASSERT_TRUE(button);
    AddAction(button, ActionType::Tap, "tap");
    AddAction(button, ActionType::LongTap, "long");
    harness.scene.PointerDown(lights);
    harness.scene.Step(40);
    harness.scene.PointerUp(lights);
    harness.scene.Step();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "long");
    sent.clear();
    harness.scene.Drag(lights, lights + engine::Vector2{0, 120});
    harness.scene.Step();
    EXPECT_TRUE(sent.empty());
}

TEST_F(ControlInputOnSceneTest, ACheckboxSendsOneThenZero)
{
    const auto box = ModelOf("Checkbox_h-lock");
    ASSERT_TRUE(box);
    WidgetTest::AddAttribute(box, PropertyType::State, AttributeType::Selected, DynamicValue(false));
    AddAction(box, ActionType::Tap, "x");
    const engine::Vector2 lock = ControlActionRoad::CentreOf(harness, "Checkbox_h-lock");
    harness.scene.Tap(lock);
    harness.scene.Tap(lock);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].ControlParam->ControlParamUId(), "gw-lock");
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "1");
    EXPECT_EQ(sent[1].ControlParam->ControlParamValue(), "0");
}

} // namespace
