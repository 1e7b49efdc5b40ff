/*
 * Raises ControlActionEvent on a small control tree and checks the EventInfo records that the
 * constructor under test emits. Its lookups are lambdas over fixture fields, so a test changes
 * gateways, repeating, toggle or replaceWith and the next event sees it. Emitted records collect
 * in sent, toggle resolutions in resolved. Together the cases fix which value wins: the event's
 * own, then a usable toggle value, then the action's, with a gateway stepping in when the action's
 * value is empty.
 */
#include "network/NetworkControlActionInfoConstructor.h"

#include "model/controls/DynamicControlData.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using Constructor = PVA::Network::NetworkControlActionInfoConstructor;
using PVA::Core::Signals::ControlActionEvent;
using Message = Pavox::Network::Proto::TcpMessage;

// Layout "L1", widget "W1", its main panel "main" holding a panel "P" holding a button "B".
// The catalogue knows every action attribute as "cp-<kind>" named "Action.<kind>"; gateways are
// keyed by control uid.
class NetworkControlActionInfoConstructorTest : public ::testing::Test {
protected:
    NetworkControlActionInfoConstructorTest()
    {
        // The parent pointer and the child list are set separately; the record's layout uid is
        // expected to come from this link.
        widget->SetParent(layout);
        layout->AddChild(widget);
        auto main = WidgetTest::AddMainPanel(widget, "main");
        ModelTest::Attach(main, panel);
        ModelTest::Attach(panel, button);
        subscription = constructor.AddOnEventInfoConstructed([this](const NetworkCore::EventInfo& info) { sent.push_back(info); });
    }

    // Called from the initializer of constructor. The lambdas capture this and read the fields
    // when invoked, so values set later in a test take effect without rebuilding anything.
    Constructor::Lookups MakeLookups()
    {
        Constructor::Lookups lookups;
        // Looks only at the uid, so an entry in gateways applies to every action kind of that
        // control.
        lookups.FindGateway = [this](const Constructor::ControlPtr&, const std::string& uid, ActionType) -> std::optional<Constructor::ActionGateway> {
            const auto found = gateways.find(uid);
            return found == gateways.end() ? std::nullopt : std::optional<Constructor::ActionGateway>(found->second);
        };
        lookups.GetPropertyData = [](const Constructor::ControlPtr&, const IAttribute& attribute) {
            const std::string kind = EnumText(attribute.GetActionType());
            return std::optional<Constructor::PropertyData>(Constructor::PropertyData{"cp-" + kind, "Action." + kind});
        };
        // Compares addresses, so with repeating left null no live control counts as repeating.
        lookups.IsRepeatRunning = [this](const Constructor::ControlPtr& control) { return repeating == control.get(); };
        lookups.ResolveToggle = [this](Constructor::ControlPtr& target, const Constructor::ControlPtr& clicked, const Constructor::ActionGateway*) {
            // Recorded before the swap below, so the entry names the target as it was passed in,
            // not its replacement.
            resolved.push_back(target->Uid() + "<-" + clicked->Uid());
            if (replaceWith) {
                // The target is passed by reference: assigning it changes the control the caller
                // goes on with.
                target = replaceWith;
            }
            return toggle;
        };
        return lookups;
    }

    // The action kind lives inside the attribute's value, not in its type, so one control can
    // carry several Action attributes, one for each kind. An empty string value stands for an
    // action without a value.
    static void AddAction(const std::shared_ptr<ControlModel>& control, ActionType kind, DynamicValue value)
    {
        const auto attribute = WidgetTest::AddAttribute(control, PropertyType::Action, AttributeType::Action, DynamicValue());
        attribute->SetValue(std::make_shared<ActionAttributeValue>(kind, std::move(value)), false);
    }

    // Goes through the static event, the same way in as for any sender. The empty third argument
    // means that the event brings no value of its own.
    void Tap(const std::shared_ptr<ControlModel>& control, ActionType kind = ActionType::Tap, bool fromUser = true)
    {
        ControlActionEvent::Invoke(PVA::Core::Signals::ControlActionEventSignalData(control, kind, {}, fromUser));
    }

    std::shared_ptr<ApplicationLayoutModel> layout = [] {
        auto made = std::make_shared<ApplicationLayoutModel>();
        made->SetUid("L1");
        return made;
    }();
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("W1");
    std::shared_ptr<ControlModel> panel = WidgetTest::NewTyped("P", ControlType::Panel);
    std::shared_ptr<ControlModel> button = WidgetTest::NewTyped("B", ControlType::Button);
    std::map<std::string, Constructor::ActionGateway> gateways;
    // Not owned; it serves only for the identity check in IsRepeatRunning.
    const ControlModel* repeating = nullptr;
    std::optional<std::string> toggle;
    // Each toggle resolution as "target<-clicked"; the target it puts in place, if any.
    std::vector<std::string> resolved;
    std::shared_ptr<ControlModel> replaceWith;
    // Declared after every field its lookups read, so those fields are ready before it and outlive
    // it.
    Constructor constructor{MakeLookups()};
    std::vector<NetworkCore::EventInfo> sent;
    engine::Subscription subscription;
};

TEST_F(NetworkControlActionInfoConstructorTest, ATapOnAButtonWithItsOwnActionGivesTheWholeRecord)
{
    AddAction(button, ActionType::Tap, std::string("open"));
    Tap(button);
    ASSERT_EQ(sent.size(), 1u);
    const auto& info = sent[0];
    EXPECT_EQ(info.Type, Message::LayoutEvent);
    EXPECT_EQ(info.Action, Message::ControlTapSingle);
    EXPECT_EQ(info.LayoutType, Message::LayoutApplication);
    EXPECT_EQ(info.LayoutUId, "L1");
    EXPECT_EQ(info.WidgetUId, "W1");
    EXPECT_EQ(info.Info, "");
    EXPECT_TRUE(info.Result);
    // Has to stop the test on failure, because the parameter is dereferenced right after.
    ASSERT_TRUE(info.ControlParam);
    const auto& item = *info.ControlParam;
    EXPECT_EQ(item.LayoutUId(), "L1");
    EXPECT_EQ(item.WidgetUId(), "W1");
    EXPECT_EQ(item.ControlUId(), "B");
    EXPECT_EQ(item.ControlType(), "Button");
    EXPECT_EQ(item.ControlParamUId(), "cp-Tap");
    EXPECT_EQ(item.ControlParamName(), "Action.Tap");
    EXPECT_EQ(item.ControlParamValue(), "open");
    EXPECT_EQ(item.ControlParamType(), "text");
}

TEST_F(NetworkControlActionInfoConstructorTest, OnlyTheAttributeOfTheEventsKindCounts)
{
    AddAction(button, ActionType::Tap, std::string("tap"));
    AddAction(button, ActionType::LongTap, std::string("long"));
    Tap(button, ActionType::LongTap);
    // The button has no Hold attribute, so this event sends nothing and the single record belongs
    // to the long tap.
    Tap(button, ActionType::Hold);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ControlParam->ControlParamUId(), "cp-LongTap");
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "long");
}

TEST_F(NetworkControlActionInfoConstructorTest, AnEmptyActionWalksUpToTheFirstGateway)
{
    AddAction(button, ActionType::Tap, std::string());
    // The button has an empty value and no gateway, so the search moves up to its parent P. The
    // record then names P and the gateway's parameter uid and value, while the parameter name
    // still comes from the property lookup.
    gateways["P"] = {"gw-param", std::string("from-gateway")};
    Tap(button);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ControlParam->ControlUId(), "P");
    EXPECT_EQ(sent[0].ControlParam->ControlType(), "Panel");
    EXPECT_EQ(sent[0].ControlParam->ControlParamUId(), "gw-param");
    EXPECT_EQ(sent[0].ControlParam->ControlParamName(), "Action.Tap");
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "from-gateway");
}

TEST_F(NetworkControlActionInfoConstructorTest, NothingIsSentWithoutAValueOrAGatewayOrAnAttribute)
{
    AddAction(button, ActionType::Tap, std::string());
    Tap(button);
    // The panel carries no action attribute at all, whereas the button has one with neither a
    // value nor a gateway above it.
    Tap(panel);
    EXPECT_TRUE(sent.empty());
}

// Toggle resolution comes before the decision whether there is anything to send, so a checkbox
// without an action value still toggles. It takes both a plain tap and a user behind it.
TEST_F(NetworkControlActionInfoConstructorTest, AUsersTapTogglesTheTappedControlEvenWhenNothingIsSent)
{
    struct Case {
        const char* name;
        std::string action;
        ActionType kind;
        bool fromUser;
        std::vector<std::string> resolved;
        std::size_t sent;
    };
    const Case cases[] = {
        {"no action value: resolved on the tapped control, nothing sent", "", ActionType::Tap, true, {"B<-B"}, 0},
        {"a value: resolved once, sent", "go", ActionType::Tap, true, {"B<-B"}, 1},
        {"not from the user: nothing", "", ActionType::Tap, false, {}, 0},
        {"a long tap without a value: nothing", "", ActionType::LongTap, true, {}, 0},
    };
    for (const auto& c : cases) {
        // A new control for each case, since AddAction only ever adds: a reused one would keep the
        // attributes of earlier cases.
        auto tapped = WidgetTest::NewTyped("B", ControlType::Checkbox);
        ModelTest::Attach(panel, tapped);
        AddAction(tapped, c.kind, c.action);
        resolved.clear();
        sent.clear();
        Tap(tapped, c.kind, c.fromUser);
        EXPECT_EQ(resolved, c.resolved) << c.name;
        EXPECT_EQ(sent.size(), c.sent) << c.name;
    }
}

TEST_F(NetworkControlActionInfoConstructorTest, TheTypeSentIsTheTargetsAfterToggleResolution)
{
    AddAction(button, ActionType::Tap, std::string("go"));
    // Resolution swaps the target from B to P. The type sent follows the new target, but the uid
    // stays that of the tapped control.
    replaceWith = panel;
    Tap(button);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ControlParam->ControlType(), "Panel");
    EXPECT_EQ(sent[0].ControlParam->ControlUId(), "B") << "the acting control's uid";
}

TEST_F(NetworkControlActionInfoConstructorTest, AUsersTapOnARepeatingControlOnlyStopsTheRepeat)
{
    AddAction(button, ActionType::Tap, std::string("go"));
    repeating = button.get();
    Tap(button);
    EXPECT_TRUE(sent.empty());
    // The repeat is still reported as running, so the only difference is the missing user: such a
    // tap is sent as usual.
    Tap(button, ActionType::Tap, false);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(NetworkControlActionInfoConstructorTest, AToggleValueWinsOverTheActionsOwnValue)
{
    AddAction(button, ActionType::Tap, std::string("own"));
    // "0" is a real toggle value and must be sent. The text "null", an empty string and no value
    // at all each fall back to the action's own value.
    for (const auto& [value, expected] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {"1", "1"}, {"0", "0"}, {"null", "own"}, {"", "own"}, {std::nullopt, "own"}}) {
        toggle = value;
        sent.clear();
        Tap(button);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), expected) << value.value_or("(none)");
    }
}

TEST_F(NetworkControlActionInfoConstructorTest, TheEventsOwnValueWinsOverEverythingElse)
{
    AddAction(button, ActionType::Tap, std::string("own"));
    toggle = "1";
    // Raised directly because Tap cannot carry a value. Both the toggle value and the action's own
    // are set here, and both must lose.
    ControlActionEvent::Invoke(PVA::Core::Signals::ControlActionEventSignalData(button, ActionType::Tap, std::string("0.75")));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "0.75");
}

TEST_F(NetworkControlActionInfoConstructorTest, ASlaveSendsItsMastersUidAndItsOwnDynamicDataId)
{
    auto master = WidgetTest::NewTyped("M", ControlType::Button);
    ModelTest::Attach(panel, master);
    auto slave = WidgetTest::NewTyped("S", ControlType::Button);
    ModelTest::Attach(panel, slave);
    slave->SetRole(PVA::Control::Dynamic::ControlRole::Slave);
    slave->SetMasterControl(master);
    // The first argument is the id that is sent as the value, taking precedence over the action's
    // "own".
    slave->SetDynamicData(std::make_shared<DynamicControlData>("item-7", "v", "h", false));
    AddAction(slave, ActionType::Tap, std::string("own"));
    Tap(slave);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ControlParam->ControlUId(), "M");
    EXPECT_EQ(sent[0].ControlParam->ControlParamValue(), "item-7");
}

TEST_F(NetworkControlActionInfoConstructorTest, DisposingStopsListening)
{
    AddAction(button, ActionType::Tap, std::string("go"));
    // The fixture's subscription to the output stays active, so an empty list shows that the
    // constructor itself no longer reacts to the event.
    constructor.Dispose();
    Tap(button);
    EXPECT_TRUE(sent.empty());
}

} // namespace
