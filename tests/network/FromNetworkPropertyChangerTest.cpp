/*
 * Feeds pushed property values into FromNetworkPropertyChanger and checks which attribute of a
 * layout changes, if one does. A push finds its widget by uid, then a control when it names one,
 * then the property and attribute; array pushes go to a raw data receiver instead. The fixture
 * builds a small layout by hand and passes it in, while later tests rely on the layout currently
 * shown. The last test sends a push through the network event of the fully composed application.
 */
#include "network/FromNetworkPropertyChanger.h"

#include "editor/controllers/AttributeController.h"
#include "app/commands/NeighbourFakes.h"
#include "network/events/NetworkEvents.h"
#include "app/installers/ComposedAppTest.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/controls/kinds/SliderModel.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "network/IDynamicControlRawDataReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::Network::ControlAttributeType;
using PVA::Network::LegacyNetworkControlPropertyModel;
using PVA::Network::NetworkEntityModelAttribute;
using Push = std::shared_ptr<LegacyNetworkControlPropertyModel>;

// Keeps the calls in order. The tests never hand this object to the changer: constructing it is
// enough for it to be found, so it must be alive while a push is applied.
class RecordingReceiver final : public PVA::Network::IDynamicControlRawDataReceiver {
public:
    void AddToRawDataQueue(const std::shared_ptr<ControlModel>& control, const Push& data) override
    {
        calls.emplace_back(control, data);
    }
    std::vector<std::pair<std::shared_ptr<ControlModel>, Push>> calls;
};

// A layout with widget "w1" whose main panel holds a control "c1" and a slider "s1"; the widget
// and both controls have a Text attribute holding "before".
class FromNetworkPropertyChangerTest : public ::testing::Test {
protected:
    FromNetworkPropertyChangerTest()
    {
        // The widget is linked in both directions, its parent set and itself added as a child,
        // before the panel and controls are hung below it.
        widget->SetParent(layout);
        layout->AddChild(widget);
        auto panel = WidgetTest::AddMainPanel(widget, "main");
        ModelTest::Attach(panel, control);
        ModelTest::Attach(panel, slider);
        widgetText = WidgetTest::AddAttribute(widget, PropertyType::Text, AttributeType::Text, std::string("before"));
        controlText = WidgetTest::AddAttribute(control, PropertyType::Text, AttributeType::Text, std::string("before"));
        sliderText = WidgetTest::AddAttribute(slider, PropertyType::Text, AttributeType::Text, std::string("before"));
    }

    // An empty controlUid makes a push to the widget itself. The value is stored twice: as raw
    // text in the legacy item, where a missing text stays missing, and as an attribute value,
    // where it becomes an empty string. The widget uid is placed in the legacy item alone.
    static Push MakePush(const std::string& widgetUid, const std::string& controlUid, NetworkCore::InfoText value,
                         PropertyType propertyType = PropertyType::Text, AttributeType attributeType = AttributeType::Text,
                         ControlAttributeType kind = ControlAttributeType::Default)
    {
        auto push = std::make_shared<LegacyNetworkControlPropertyModel>();
        push->ControlUID = controlUid;
        push->PropertyType = propertyType;
        push->AttributeType = attributeType;
        push->ControlAttributeType = kind;
        push->LegacyParamItem.emplace(std::string("L1"), widgetUid, controlUid, std::string("Button"), std::string("p1"),
                                      std::string("name"), value, std::string(kind == ControlAttributeType::Array ? "string[]" : "string"));
        push->NetworkEntityModelAttribute = std::make_shared<NetworkEntityModelAttribute>();
        push->NetworkEntityModelAttribute->AttributeType = attributeType;
        push->NetworkEntityModelAttribute->AttributeValue = std::make_shared<AttributeValue>(value.value_or(""));
        return push;
    }

    static DynamicValue ValueOf(const std::shared_ptr<IAttribute>& attribute) { return attribute->GetValue()->Value; }

    // Declared before the changer, which is constructed from it.
    PVA::Core::Controllers::AttributeController attributes;
    PVA::Core::Services::FromNetworkPropertyChanger changer{attributes};
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<ControlModel> control = ModelTest::NewControl("c1");
    // Built in a lambda because the uid has to be set after Make and the member initialiser needs
    // one expression.
    std::shared_ptr<SliderModel> slider = [] {
        auto made = ControlModel::Make<SliderModel>();
        made->SetUid("s1");
        return made;
    }();
    std::shared_ptr<IAttribute> widgetText;
    std::shared_ptr<IAttribute> controlText;
    std::shared_ptr<IAttribute> sliderText;
};

// For a widget the text is reduced to a boolean, even for an attribute that held a string. "false"
// in any of the three spellings, "0", an empty text and a missing text give false; other texts
// give true, so "off" and "no" count as true.
TEST_F(FromNetworkPropertyChangerTest, WidgetPushSetsTheBooleanOfTheTextWhateverTheAttributeKind)
{
    struct Case {
        NetworkCore::InfoText text;
        bool expected;
    };
    const Case cases[] = {{"False", false}, {"FALSE", false}, {"false", false}, {"0", false},  {"", false},
                          {std::nullopt, false}, {"off", true},  {"true", true},   {"1", true}, {"no", true}};
    const AttributeType kinds[] = {AttributeType::Text, AttributeType::Hidden, AttributeType::Thickness};
    for (const AttributeType kind : kinds) {
        // The attributes go under the General property, so the widget's Text attribute can serve
        // as the untouched control value at the end.
        const auto attribute = WidgetTest::AddAttribute(widget, PropertyType::General, kind, std::string("start"));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " <- " + c.text.value_or("(none)"));
            // Put back to a string before subscribing, so the reset is not counted and the later
            // boolean must come from this push.
            attribute->SetDefaultValue(ModelTest::Holder(std::string("start")));
            int announced = 0;
            // The weights tell the outcomes apart in one number: a single change marked dirty
            // gives 1, two marked changes give 2, and an unmarked change adds 100.
            const auto watch = attribute->GetProperty()->OnAttributeChanged()->Subscribe(
                [&](const AttributeChangeCommandData& data) { announced += data.SetDirty ? 1 : 100; });
            changer.SetPropertyAttributeData(MakePush("w1", "", c.text, PropertyType::General, kind), layout);
            EXPECT_EQ(ValueOf(attribute), DynamicValue(c.expected));
            EXPECT_EQ(announced, 1) << "one change, marked";
        }
    }
    EXPECT_EQ(ValueOf(widgetText), DynamicValue(std::string("before"))) << "other properties stay";
}

TEST_F(FromNetworkPropertyChangerTest, ControlPushSetsTheDecodedValueMarkedExternal)
{
    // Starts as an integer, so the thickness case shows the text "7" arriving as the integer 7 and
    // not as a string.
    const auto thickness = WidgetTest::AddAttribute(control, PropertyType::Border, AttributeType::Thickness, std::int32_t{1});
    struct Case {
        std::shared_ptr<IAttribute> attribute;
        Push push;
        DynamicValue expected;
    };
    const Case cases[] = {
        {controlText, MakePush("w1", "c1", "hello"), std::string("hello")},
        {thickness, MakePush("w1", "c1", "7", PropertyType::Border, AttributeType::Thickness), std::int32_t{7}},
        {sliderText, MakePush("w1", "s1", "slid"), std::string("slid")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push->ControlUID);
        // Checked before the push, so the flag seen afterwards is known to come from it.
        EXPECT_FALSE(c.attribute->IsExternal());
        changer.SetPropertyAttributeData(c.push, layout);
        EXPECT_EQ(ValueOf(c.attribute), c.expected);
        EXPECT_TRUE(c.attribute->IsExternal());
    }
    EXPECT_EQ(ValueOf(widgetText), DynamicValue(std::string("before")));
}

// The edited flag on the widget blocks all three routes: a push to the widget, one to a control
// inside it, and an array push that would otherwise reach the receiver.
TEST_F(FromNetworkPropertyChangerTest, PushesToAWidgetBeingEditedChangeNothing)
{
    RecordingReceiver receiver;
    widget->SetIsEdited(true);
    for (const auto& push : {MakePush("w1", "", "1"), MakePush("w1", "c1", "x"),
                             MakePush("w1", "c1", "[\"a\"]", PropertyType::Text, AttributeType::Text, ControlAttributeType::Array)}) {
        changer.SetPropertyAttributeData(push, layout);
    }
    EXPECT_EQ(ValueOf(widgetText), DynamicValue(std::string("before")));
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("before")));
    EXPECT_TRUE(receiver.calls.empty());

    widget->SetIsEdited(false);
    // Clearing the flag is enough for the next push to be applied.
    changer.SetPropertyAttributeData(MakePush("w1", "c1", "x"), layout);
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("x"))) << "once the edit ends";
}

// While the slider is being slid, a push must change neither the value nor the external flag. The
// same push is applied once the flag is cleared, so the uid and attribute were right all along.
TEST_F(FromNetworkPropertyChangerTest, PushToASliderBeingSlidIsIgnored)
{
    slider->IsSliding = true;
    changer.SetPropertyAttributeData(MakePush("w1", "s1", "moved"), layout);
    EXPECT_EQ(ValueOf(sliderText), DynamicValue(std::string("before")));
    EXPECT_FALSE(sliderText->IsExternal());
    slider->IsSliding = false;
    changer.SetPropertyAttributeData(MakePush("w1", "s1", "moved"), layout);
    EXPECT_EQ(ValueOf(sliderText), DynamicValue(std::string("moved")));
}

TEST_F(FromNetworkPropertyChangerTest, ArrayPushesGoToTheRawDataReceiver)
{
    // expectedControl is null where the uids lead to no control. The push is still delivered then,
    // with a null control beside it.
    struct Case {
        std::string name;
        std::string widgetUid;
        std::string controlUid;
        std::shared_ptr<ControlModel> expectedControl;
    };
    const Case cases[] = {
        {"control in the layout", "w1", "c1", control},
        {"slider being slid still gets its list", "w1", "s1", slider},
        {"control not in the widget", "w1", "ghost", nullptr},
        {"widget not in the layout", "w9", "c1", nullptr},
    };
    // Set for all rows: sliding holds back plain values, as the test above shows, but not list
    // data.
    slider->IsSliding = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new receiver per row starts with no calls, so a size of one means this push was
        // delivered exactly once.
        RecordingReceiver receiver;
        const auto push = MakePush(c.widgetUid, c.controlUid, "[\"a\",\"b\"]", PropertyType::Text, AttributeType::Text,
                                   ControlAttributeType::Array);
        changer.SetPropertyAttributeData(push, layout);
        ASSERT_EQ(receiver.calls.size(), 1u);
        EXPECT_EQ(receiver.calls[0].first, c.expectedControl);
        // Compares pointers: the receiver gets the push object itself, not a rebuilt one.
        EXPECT_EQ(receiver.calls[0].second, push);
    }
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("before"))) << "list data does not set the attribute";

    // With a null layout and nothing on screen the push is not delivered at all. That differs from
    // an unknown widget inside a known layout, where the receiver is called with a null control.
    RecordingReceiver receiver;
    changer.SetPropertyAttributeData(
        MakePush("w1", "c1", "[\"a\"]", PropertyType::Text, AttributeType::Text, ControlAttributeType::Array), nullptr);
    EXPECT_TRUE(receiver.calls.empty()) << "no layout";
}

TEST_F(FromNetworkPropertyChangerTest, ArrayPushWithoutAReceiverIsDropped)
{
    // The precondition of the test: a receiver left registered from elsewhere would take the push
    // and make the result meaningless.
    ASSERT_EQ(PVA::Network::IDynamicControlRawDataReceiver::Instance(), nullptr);
    EXPECT_NO_THROW(changer.SetPropertyAttributeData(
        MakePush("w1", "c1", "[\"a\"]", PropertyType::Text, AttributeType::Text, ControlAttributeType::Array), layout));
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("before")));
}

// Several attributes can share the Action property and the Action attribute type, so the action
// type of the pushed value picks among them, and the first match in the order they were added
// wins.
TEST_F(FromNetworkPropertyChangerTest, ActionPushSetsTheFirstActionOfTheSameType)
{
    const auto addAction = [&](ActionType type, const std::string& value) {
        auto attribute = WidgetTest::AddAttribute(control, PropertyType::Action, AttributeType::Action, {});
        attribute->SetDefaultValue(std::make_shared<ActionAttributeValue>(type, value));
        return attribute;
    };
    // The order matters: hold is added before secondHold, and the test expects "H" to land in hold
    // while secondHold keeps "h2".
    const auto untyped = addAction(ActionType::None, "u");
    const auto tap = addAction(ActionType::Tap, "t");
    const auto hold = addAction(ActionType::Hold, "h1");
    const auto secondHold = addAction(ActionType::Hold, "h2");
    // Replaces the typed value of the push. The text "ignored" stays in the legacy item and must
    // not show up in an attribute.
    const auto actionPush = [](std::shared_ptr<AttributeValue> value) {
        auto push = MakePush("w1", "c1", "ignored", PropertyType::Action, AttributeType::Action);
        push->NetworkEntityModelAttribute->AttributeValue = std::move(value);
        return push;
    };
    struct Case {
        std::string name;
        std::shared_ptr<AttributeValue> value;
        // The attribute that takes the value; null when none does.
        std::shared_ptr<IAttribute> target;
        // Read when there is a target; rows without one leave it at its default.
        ActionType expectedType;
    };
    // A plain value without an action type is taken as a tap and goes to the tap attribute. An
    // action of type None matches nothing, not even the untyped attribute that also has type None.
    const Case cases[] = {
        {"hold", std::make_shared<ActionAttributeValue>(ActionType::Hold, "H"), hold, ActionType::Hold},
        {"plain value taps", ModelTest::Holder(std::string("T")), tap, ActionType::Tap},
        {"no action type matches nothing", std::make_shared<ActionAttributeValue>(ActionType::None, "N"), nullptr, {}},
        {"no attribute of that type", std::make_shared<ActionAttributeValue>(ActionType::Drag, "D"), nullptr, {}},
        {"no value is no action", nullptr, nullptr, {}},
    };
    const std::vector<std::shared_ptr<IAttribute>> all = {untyped, tap, hold, secondHold};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each row, because earlier rows leave their values behind: after the first
        // row hold contains "H", not "h1".
        std::vector<DynamicValue> before;
        for (const auto& attribute : all) {
            before.push_back(ValueOf(attribute));
        }
        changer.SetPropertyAttributeData(actionPush(c.value), layout);
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A null target equals none of the four attributes, so such a row compares them all
            // with their earlier values. It also means c.value is dereferenced just for rows that
            // have one.
            if (all[i] == c.target) {
                EXPECT_EQ(ValueOf(all[i]), c.value->Value);
                EXPECT_EQ(all[i]->GetActionType(), c.expectedType);
                EXPECT_TRUE(all[i]->IsExternal());
            } else {
                EXPECT_EQ(ValueOf(all[i]), before[i]) << "attribute " << i;
            }
        }
    }
    EXPECT_FALSE(secondHold->IsExternal());
    EXPECT_FALSE(untyped->IsExternal());
}

// Each row breaks one link of the lookup, from the widget down to the attribute, and the last
// passes no push at all. Nothing may throw, and the three attributes must keep value and flag.
TEST_F(FromNetworkPropertyChangerTest, PushesWithoutATargetDoNothing)
{
    RecordingReceiver receiver;
    const std::pair<std::string, Push> cases[] = {
        {"unknown widget", MakePush("w9", "", "1")},
        {"unknown widget for a control", MakePush("w9", "c1", "x")},
        {"unknown control", MakePush("w1", "ghost", "x")},
        {"widget without the property", MakePush("w1", "", "1", PropertyType::Border, AttributeType::Text)},
        {"control without the property", MakePush("w1", "c1", "x", PropertyType::Border, AttributeType::Text)},
        {"widget without the attribute", MakePush("w1", "", "1", PropertyType::Text, AttributeType::Tag)},
        {"control without the attribute", MakePush("w1", "c1", "x", PropertyType::Text, AttributeType::Tag)},
        {"action property missing", MakePush("w1", "c1", "x", PropertyType::Action, AttributeType::Action)},
        {"no push", nullptr},
    };
    for (const auto& [name, push] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(changer.SetPropertyAttributeData(push, layout));
        EXPECT_NO_THROW(changer.SetPropertyAttributeData(push, nullptr));
    }
    // This push has a valid target, and just its legacy item is taken away. The widget uid travels
    // in that item, so there is no widget left to look for.
    auto withoutItem = MakePush("w1", "", "1");
    withoutItem->LegacyParamItem.reset();
    EXPECT_NO_THROW(changer.SetPropertyAttributeData(withoutItem, layout));
    for (const auto& attribute : {widgetText, controlText, sliderText}) {
        EXPECT_EQ(ValueOf(attribute), DynamicValue(std::string("before")));
        EXPECT_FALSE(attribute->IsExternal());
    }
    // None of these pushes is of the array kind, so the receiver has nothing to get even where the
    // widget is unknown.
    EXPECT_TRUE(receiver.calls.empty());
}

// Goes through three stages with the same push: no view controller, a controller with nothing
// rendered, and a rendered layout. Just the last one may change the control.
TEST_F(FromNetworkPropertyChangerTest, WithoutALayoutArgumentTheActiveLayoutIsUsed)
{
    changer.SetPropertyAttributeData(MakePush("w1", "c1", "x"));
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("before"))) << "no view layer";

    // Each object is built from the ones before it, so the order is fixed. The changer is not
    // given the controller; that it exists is enough for the active layout to be looked up.
    NeighbourFakes::FakeRendering rendering;
    NeighbourFakes::FakeWidgetCache cache;
    PVA::Core::Controllers::WidgetChooser chooser{cache};
    PVA::Core::Controllers::LayoutLoader loader{chooser};
    PVA::Core::Controllers::PVAController pva{rendering, loader};
    changer.SetPropertyAttributeData(MakePush("w1", "c1", "x"));
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("before"))) << "nothing rendered";

    rendering.layout = layout;
    changer.SetPropertyAttributeData(MakePush("w1", "c1", "x"));
    EXPECT_EQ(ValueOf(controlText), DynamicValue(std::string("x")));
}

class FromNetworkPropertyChangerCompositionTest : public pva_test::ComposedAppTest {};

TEST_F(FromNetworkPropertyChangerCompositionTest, TheComposedViewLayerAppliesPushesToTheShownLayout)
{
    // Must come first, since the container is used right after it.
    Compose();
    auto& c = *container_;
    // Asserted before the event is sent, so a composition without the changer fails here and not
    // as an unchanged attribute later.
    ASSERT_NE(c.TryResolve<PVA::Core::Services::FromNetworkPropertyChanger>(), nullptr);

    auto layout = std::make_shared<ApplicationLayoutModel>();
    auto widget = WidgetTest::NewWidget("w1");
    widget->SetParent(layout);
    layout->AddChild(widget);
    // Starts as true, so the pushed "false" is a visible change.
    const auto hidden = WidgetTest::AddAttribute(widget, PropertyType::General, AttributeType::Hidden, true);
    c.Resolve<PVA::GUI::LayoutRenderingService>().ReplaceActiveLayoutFacade(std::make_shared<PVA::GUI::LayoutFacade>(layout));

    // Filled by hand with less than MakePush sets: no control uid and no typed value. The widget
    // route works from the uid and text of the legacy item.
    auto push = std::make_shared<LegacyNetworkControlPropertyModel>();
    push->PropertyType = PropertyType::General;
    push->AttributeType = AttributeType::Hidden;
    push->LegacyParamItem.emplace(std::string("L1"), std::string("w1"), std::string(), std::string(), std::string("p1"),
                                  std::string("Hidden"), std::string("false"), std::string("bool"));
    // The value is checked directly after Invoke, so the event has to be handled within the call,
    // without a frame in between.
    PVA::Core::Signals::NetworkEvent::Invoke({push, PVA::Core::Signals::NetworkEventSignalType::ReceivePropertyData});
    EXPECT_EQ(hidden->GetValue()->Value, DynamicValue(false));
}

} // namespace
