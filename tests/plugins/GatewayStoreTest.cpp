/*
 * Exercises the static gateway store, which keeps two lists per widget uid: live gateways and
 * those waiting for deletion. GatewayParamItemWrapperCollection changes the lists and
 * GatewayParamItemWrapperDistributor answers queries on them. Removing moves a gateway from the
 * first list to the second, and adding it again takes it back out. Many changes also raise an
 * event, which a log in the fixture collects in order. The closing tests cover what a disconnect
 * and the end of the life time controller do to both lists.
 */
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "network/events/NetworkEvents.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/GatewayLifeTimeController.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"

#include <stdexcept>

namespace {

using namespace PluginsTest;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;
using PVA::Network::GatewayParamItemWrapperDistributor;
using Gateway = std::shared_ptr<PVA::Network::GatewayParamItemWrapper>;
using namespace PVA::Core::Signals;

// Counts the store's four events.
struct EventLog {
    // Holds entries such as "+control g1" in the order raised. It is declared before the
    // subscriptions and so destroyed after them, which means no handler can write to a dead
    // vector.
    std::vector<std::string> seen;
    // Each handler captures this object's address, so the log has to stay where it was built and
    // must not be copied or moved. The tokens are members so that the subscriptions last as long
    // as the log.
    engine::Subscription a = OnGatewayAddedToWidget::SubscribeToken([this](const Gateway& g) { Note("+widget", g); });
    engine::Subscription b = OnGatewayAddedToControl::SubscribeToken([this](const Gateway& g) { Note("+control", g); });
    engine::Subscription c = OnGatewayRemovedFromWidget::SubscribeToken([this](const Gateway& g) { Note("-widget", g); });
    engine::Subscription d = OnGatewayRemovedFromControl::SubscribeToken([this](const Gateway& g) { Note("-control", g); });

    void Note(const std::string& kind, const Gateway& gateway) { seen.push_back(kind + " " + gateway->GatewayItem().GatewayUId().value_or("")); }
};

// Live and Pending name the two lists of one widget, and `events` listens from construction on.
// Tests clear the log after their setup, so that the comparison covers just the step in question.
class GatewayStoreTest : public StoreTest {
protected:
    // Hands back a reference to the store's own list and no snapshot, so what it shows changes
    // with the next add or remove.
    const PVA::Network::GatewayList& Live(const std::string& widget = "w1") { return GatewayParamItemWrapperDistributor::GetGatewayParams(widget); }
    const PVA::Network::GatewayList& Pending(const std::string& widget = "w1")
    {
        return GatewayParamItemWrapperDistributor::GetGatewayParamsToRemove(widget);
    }
    EventLog events;
};

TEST_F(GatewayStoreTest, AddingTheSameUidReplacesAndTakesOverTheEnabledFlag)
{
    const auto first = Record("g1", "w1", "c1").Output("Text.Text").Wrap();
    first->Enable();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", first);
    // g2 is there to make the position visible. The list goes from [g1, g2] to [g2, new g1]: the
    // old gateway is taken out and the new one appended, not swapped in place.
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Record("g2", "w1", "c1").Output("Text.Color").Wrap());
    const auto second = Record("g1", "w1", "c1").Output("Text.Text").Wrap();
    events.seen.clear();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", second);
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live().back(), second);
    // Nothing enabled this object directly. The flag comes from the gateway it replaced, so a
    // route that is already on stays known as on.
    EXPECT_TRUE(second->IsEnabled());
    // A replacement is announced as an add only; the gateway pushed out raises no removal event.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"+control g1"}));
}

// A layout's gateways in one pass: the same outcome as adding them one by one, a uid met twice in
// the batch included, and no entry for a widget without gateways.
TEST_F(GatewayStoreTest, ABatchAddsAsOneByOneWould)
{
    const auto stored = Record("g1", "w1", "c1").Output("Text.Text").Wrap();
    stored->Enable();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", stored);
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Record("g2", "w1", "c1").Output("Text.Color").Wrap());
    const auto again = Record("g1", "w1", "c1").Output("Text.Text").Wrap();
    const auto fresh = Record("g3", "w1", "c2").Output("Text.Text").Wrap();
    // The third gateway with uid g1: one is stored, and two are in the batch.
    const auto twice = Record("g1", "w1", "c1").Output("Text.Text").Wrap();
    events.seen.clear();

    // Traced through: [g1, g2] becomes [g2, again], then [g2, again, fresh], and finally [g2,
    // fresh, twice], because the second g1 of the batch pushes out the first.
    GatewayParamItemWrapperCollection::ReplaceOrAddGatewayParams("w1", {again, fresh, twice});

    ASSERT_EQ(Live().size(), 3u);
    EXPECT_EQ(Live()[0]->GatewayItem().GatewayUId(), std::optional<std::string>("g2"));
    EXPECT_EQ(Live()[1], fresh);
    EXPECT_EQ(Live()[2], twice);
    EXPECT_TRUE(twice->IsEnabled()) << "the flag passes from the stored gateway through the batch's first g1";
    // One event for each gateway in the batch, even for `again`, which is no longer in the store
    // at the end.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"+control g1", "+control g3", "+control g1"}));

    // An empty batch must not create a key, since code that asks contains() would then take the
    // widget for a known one.
    GatewayParamItemWrapperCollection::ReplaceOrAddGatewayParams("w7", {});
    EXPECT_FALSE(GatewayParamItemWrapperCollection::GatewayParams().contains("w7"));
}

TEST_F(GatewayStoreTest, AddedEventsFollowTheKindOfGateway)
{
    struct Case {
        Gateway gateway;
        std::vector<std::string> seen;
    };
    // The event depends on the gateway's content. "c" differs from "b" by the "DMY" code and is
    // stored without any event, while "d" has that code too but is announced because of its
    // context menu item uid.
    const std::vector<Case> cases{
        {Record("a", "w1", "a00e38ca").Output("General.Enabled").Wrap(), {"+widget a"}},
        {Record("b", "w1", "c1").Output("Text.Text").Wrap(), {"+control b"}},
        {Record("c", "w1", "c1").Output("Text.Text", "DMY").Wrap(), {}},
        {[] {
             // The item uid has to be set between building the record and wrapping it, hence the
             // lambda called on the spot.
             auto record = Record("d", "w1", "c1").Output("Text.Text", "DMY");
             record.values.IControlParamUId = "cmMenu_ca";
             return record.Wrap();
         }(),
         {"+control d"}},
    };
    // The uids a to d are distinct, so the cases share one widget without replacing each other.
    for (const auto& c : cases) {
        events.seen.clear();
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", c.gateway);
        EXPECT_EQ(events.seen, c.seen);
    }
}

TEST_F(GatewayStoreTest, RemovingQueuesForDeletionAndUndoTakesItBack)
{
    const auto gateway = Record("g1", "w1", "c1").Output("Text.Text").Wrap();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
    events.seen.clear();
    // The gateway leaves the live list and is queued, so the deletion can still be carried out
    // later or undone.
    GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(Pending(), (PVA::Network::GatewayList{gateway}));
    // Removing a gateway that is no longer live still queues and announces it. The queue does not
    // filter duplicates, so it now holds the same pointer twice.
    GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
    EXPECT_EQ(Pending().size(), 2u);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"-control g1", "-control g1"}));
    // The undo clears both queued entries at once. Were one left, the gateway would be live and
    // due for deletion at the same time.
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Live().size(), 1u);

    // The local variant drops the gateway without queueing it, so no deletion is left to carry
    // out.
    GatewayParamItemWrapperCollection::RemoveGatewayParamLocal(gateway);
    EXPECT_TRUE(Live().empty());
    EXPECT_TRUE(Pending().empty());
}

TEST_F(GatewayStoreTest, GatewaysWithoutUidAreNeverRemovedByEquality)
{
    const auto gateway = Record("", "w1", "c1").Output("Text.Text").Wrap();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
    // Gateways are matched by uid, and one without a uid matches nothing, not even itself. It
    // therefore stays live although the removal has queued it, and it ends up in both lists.
    GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
    EXPECT_EQ(Live().size(), 1u);
    EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(GatewayStoreTest, PermanentRemovalReachesEveryWidgetSilently)
{
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Record("g1", "w1", "c1").Output("Text.Text").Wrap());
    GatewayParamItemWrapperCollection::AddGatewayParam("w2", Record("g1", "w2", "c1").Output("Text.Text").Wrap());
    events.seen.clear();
    // Works from the uid alone and searches each widget's list, where the other removals start
    // from a gateway object. No event is raised, so listeners do not learn of it.
    GatewayParamItemWrapperCollection::RemoveGatewayPermanent("g1");
    EXPECT_TRUE(Live("w1").empty());
    EXPECT_TRUE(Live("w2").empty());
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(GatewayStoreTest, BulkRegistrationRefusesAKnownWidget)
{
    // The records name no widget here; the key is the uid given to the bulk call, and the order of
    // the list is kept.
    const PVA::Network::GatewayList list{Record("g1").Output("Text.Text").Wrap(), Record("g2").Output("Text.Color").Wrap()};
    GatewayParamItemWrapperCollection::AddGatewayParams("w9", list);
    EXPECT_EQ(Live("w9"), list);
    // The check is on the key, not the content: even an empty list is refused once "w9" is known.
    // The refusal leaves the stored list as it was.
    EXPECT_THROW(GatewayParamItemWrapperCollection::AddGatewayParams("w9", {}), std::invalid_argument);
    EXPECT_EQ(Live("w9").size(), 2u);
    // Removes the key itself and does not just empty the list, so "w9" could be registered again
    // afterwards.
    GatewayParamItemWrapperCollection::RemoveGatewaysFromParams("w9");
    EXPECT_FALSE(GatewayParamItemWrapperCollection::GatewayParams().contains("w9"));
}

TEST_F(GatewayStoreTest, ContextMenuAddRemovesTheGatewayItStandsFor)
{
    auto record = Record("old", "w1", "c1").Output("Text.Text");
    record.values.IControlParamUId = "cmA_ca";
    record.values.IParamType = "caption";
    const auto old = record.Wrap();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", old);
    // The replacement differs from the old record in its gateway uid only. The usual replacement
    // by uid cannot apply, so the match has to come from the remaining fields.
    record.values.GatewayUId = "new";
    const auto replacement = record.Wrap();
    // With true, the gateway that stood for the same menu item is returned to the caller and
    // queued for deletion.
    EXPECT_EQ(GatewayParamItemWrapperCollection::AddGatewayParamForContextMenu(replacement, true), old);
    EXPECT_EQ(Live(), (PVA::Network::GatewayList{replacement}));
    EXPECT_EQ(Pending(), (PVA::Network::GatewayList{old}));
    record.values.GatewayUId = "third";
    // With false, no counterpart is looked for: the result is null and both gateways stay live,
    // although they stand for the same item.
    EXPECT_EQ(GatewayParamItemWrapperCollection::AddGatewayParamForContextMenu(record.Wrap(), false), nullptr);
    EXPECT_EQ(Live().size(), 2u);
}

TEST_F(GatewayStoreTest, KeyedQueries)
{
    const auto tap = Record("tap", "w1", "c").Output("Action.Tap").Wrap();
    const auto text = Record("text", "w1", "c").Output("Text.Text").Wrap();
    const auto otherControl = Record("other", "w1", "d").Output("General.Enabled").Wrap();
    const auto widgetLevel = Record("widget", "w1", "").Output("General.Enabled").Wrap();
    // The order matters: `otherControl` goes in before `widgetLevel`, and the query for the first
    // gateway of a type further down depends on it.
    for (const auto& g : {tap, text, otherControl, widgetLevel}) {
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", g);
    }
    struct Case {
        std::string widget;
        std::string control;
        PropertyType property;
        AttributeType attribute;
        ActionType action;
        Gateway expected;
    };
    // For the property Action, the attribute may be None or Action but the action itself must
    // match, so ActionType::None finds nothing. The remaining misses come from a control without
    // such a gateway, an unknown widget and a missing widget uid.
    const std::vector<Case> cases{
        {"w1", "c", PropertyType::Action, AttributeType::None, ActionType::Tap, tap},
        {"w1", "c", PropertyType::Action, AttributeType::Action, ActionType::Tap, tap},
        {"w1", "c", PropertyType::Action, AttributeType::Action, ActionType::None, nullptr},
        {"w1", "c", PropertyType::Text, AttributeType::Text, ActionType::None, text},
        {"w1", "d", PropertyType::Text, AttributeType::Text, ActionType::None, nullptr},
        {"w2", "c", PropertyType::Text, AttributeType::Text, ActionType::None, nullptr},
        {"", "c", PropertyType::Text, AttributeType::Text, ActionType::None, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParam(c.widget, c.control, c.property, c.attribute, c.action), c.expected);
        // The list form must agree with the single form: one entry where that finds a gateway, an
        // empty list where it gives null.
        const auto all = GatewayParamItemWrapperDistributor::GetGatewayParams(c.widget, c.control, c.property, c.attribute, c.action);
        EXPECT_EQ(all.size(), c.expected ? 1u : 0u);
    }
    // The first of the type, whatever its control.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetWidgetGatewayParam("w1", PropertyType::General, AttributeType::Enabled), otherControl);
    // An unknown widget gives null or an empty list in these queries. None of them throws.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetWidgetGatewayParam("w2", PropertyType::General, AttributeType::Enabled), nullptr);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "c"), (PVA::Network::GatewayList{tap, text}));
    EXPECT_TRUE(GatewayParamItemWrapperDistributor::GetGatewayParams("w2", "c").empty());
    // Compares addresses: the query by widget alone returns the stored list itself, while the
    // narrower ones build a new list.
    EXPECT_EQ(&GatewayParamItemWrapperDistributor::GetGatewayParams("w1"), &GatewayParamItemWrapperCollection::GatewayParams().at("w1"));
}

TEST_F(GatewayStoreTest, ControlParamUidAndNameQueries)
{
    auto record = Record("g", "w1", "c").Output("Text.Text");
    record.values.IControlParamUId = "cp";
    const auto byUid = record.Wrap();
    const auto named = Record("n", "w1", "").Output("Text.Text").Wrap();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", byUid);
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", named);
    // Control and parameter uid must both fit. "cp" exists in the widget, but asking for it under
    // control "x" finds nothing.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParam("w1", "c", std::string("cp")), byUid);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParam("w1", "x", std::string("cp")), nullptr);
    auto attribute = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    // Here the match is by name at widget level. `byUid` has the same output name and was stored
    // first, yet it belongs to control "c" and is passed over.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParam("w1", *attribute.attribute), named);
}

TEST_F(GatewayStoreTest, AttributeQueriesUseTheControlsWidget)
{
    auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    widget->SetUid("w1");
    auto holder = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Text);
    holder.control->SetUid("c");
    // The attribute query is given no widget uid and takes it from the control's parent, so
    // without this line it could not reach the list of "w1".
    holder.control->SetParentWidget(widget);
    const auto text = Record("text", "w1", "c").Output("Text.Text").Wrap();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", text);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParam(holder.attribute.get()), text);
    // The cast selects the overload that takes an attribute pointer, since a bare nullptr does not
    // say which one is meant.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParam(static_cast<const PVA::Core::Models::IAttribute*>(nullptr)), nullptr);
    // An empty string and no value are different answers: the first comes from an existing
    // attribute, the second from a null one.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetWidgetControlUid(holder.attribute.get()), "");
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetWidgetControlUid(nullptr), std::nullopt);
}

TEST_F(GatewayStoreTest, SubtreeAndDynamicQueries)
{
    auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    widget->SetUid("w1");
    auto main = ModelTest::NewControl("main");
    auto child = ModelTest::NewControl("child");
    auto grandchild = ModelTest::NewControl("grand");
    ModelTest::Attach(main, child);
    ModelTest::Attach(child, grandchild);
    // Only the root is given the widget here, yet the query for the grandchild further down still
    // finds the records of "w1".
    main->SetParentWidget(widget);
    // Builds a gateway that counts as dynamic, with an array type and an array output.
    // `mainGateway` is the plain counterpart that dynamic queries must leave out.
    const auto dynamic = [](const std::string& uid, const std::string& control) {
        auto record = Record(uid, "w1", control).Output("Value.TextArray");
        record.values.IParamType = "string[]";
        return record.Wrap();
    };
    const auto mainGateway = Record("m", "w1", "main").Output("Text.Text").Wrap();
    const auto mainDynamic = dynamic("md", "main");
    const auto childDynamic = dynamic("cd", "child");
    const auto grandDynamic = dynamic("gd", "grand");
    // The order of adding differs on purpose from the expected results, so a query that just
    // returned the stored order would not pass.
    for (const auto& g : {mainGateway, grandDynamic, childDynamic, mainDynamic}) {
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", g);
    }
    // Descendants come first, child before grandchild, and the control's own gateways last. Within
    // one control the stored order holds, so "m" precedes "md".
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParamsForPreset("w1", *main),
              (PVA::Network::GatewayList{childDynamic, grandDynamic, mainGateway, mainDynamic}));
    EXPECT_TRUE(GatewayParamItemWrapperDistributor::GetGatewayParamsForPreset("w2", *main).empty());
    // Covers the control and its direct children, with its own gateways first. "gd" belongs to the
    // grandchild and is not included, unlike in the preset query above.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetAllDynamicGatewaysFor(main.get()),
              (PVA::Network::GatewayList{mainDynamic, childDynamic}));
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetAllDynamicGatewaysFor(grandchild.get()), (PVA::Network::GatewayList{grandDynamic}));
    // A control outside any widget gives no value at all, which is distinct from an empty list for
    // a control that has no dynamic gateways.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetAllDynamicGatewaysFor(ModelTest::NewControl("loose").get()), std::nullopt);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetAllDynamicGatewaysFor(nullptr), std::nullopt);
}

TEST_F(GatewayStoreTest, PresetDeletionsAndDeletionRecords)
{
    const auto original = Record("orig", "preset1").Output("Text.Text").Wrap();
    auto copy = Record("copy", "w1", "c").Output("Text.Text").Wrap();
    copy->IsPresetGateway = true;
    // Ties the copy in "w1" to its source in "preset1". The source itself is never stored.
    copy->OriginalPresetGateway = original;
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", copy);
    GatewayParamItemWrapperCollection::RemoveGatewayParam(copy);
    // The queued copy is filed under "w1" but is also found through its original's widget uid, so
    // a preset can learn which of its copies are to be deleted.
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParamsForPresetToRemove("preset1"), (PVA::Network::GatewayList{copy}));
    EXPECT_TRUE(GatewayParamItemWrapperDistributor::GetGatewayParamsForPresetToRemove("preset2").empty());
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParamsForPresetToRemove("w1"), (PVA::Network::GatewayList{copy}));

    auto full = Record("g9", "w9", "c9").Output("Text.Text");
    // Filled in so that its absence from the deletion record below proves it was dropped, not that
    // it was never there.
    full.values.IParamValue = "value";
    // The deletion record keeps just the uids of the gateway and its widget. Control, value and
    // parameter name are left empty.
    const auto deletion = GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(*full.Wrap());
    EXPECT_EQ(deletion->GatewayItem().GatewayUId(), "g9");
    EXPECT_EQ(deletion->GatewayItem().WidgetUId(), "w9");
    EXPECT_FALSE(deletion->GatewayItem().ControlUId());
    EXPECT_FALSE(deletion->GatewayItem().IParamValue());
    EXPECT_FALSE(deletion->GatewayItem().IParamName());
    GatewayParamItemWrapperCollection::RemoveGatewaysFromParamsToRemove("w1");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(GatewayStoreTest, DisconnectOutsideViewModeKeepsGatewaysDisabled)
{
    // Never called: it reacts to the disconnect event merely by being alive, so it has to exist
    // before the event is raised.
    PVA::Network::GatewayLifeTimeController controller;
    const auto gateway = Record("g1", "w1", "c").Output("Text.Text").Wrap();
    gateway->Enable();
    gateway->IsInitialized = true;
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
    // g2 was never added, but removing it queues it all the same, which gives the pending list
    // something to lose.
    GatewayParamItemWrapperCollection::RemoveGatewayParam(Record("g2", "w1", "c").Output("Text.Text").Wrap());
    // The live gateway stays but loses both flags, so it has to be initialised and enabled again
    // after a reconnect. The deletion queue is untouched, so a removal made before the disconnect
    // is not forgotten.
    NetworkDisconnectedEvent::Invoke({});
    EXPECT_EQ(Live().size(), 1u);
    EXPECT_FALSE(gateway->IsEnabled());
    EXPECT_FALSE(gateway->IsInitialized);
    EXPECT_EQ(Pending().size(), 1u);
}

} // namespace

// The store outlives the composed app in the process: a torn-down app's enabled routes would make
// the next app composed here send a second disable and lose its new route.
TEST_F(GatewayStoreTest, TheAppsEndLeavesNoGatewaysForTheNextApp)
{
    {
        // The inner block ends the controller's life while this test and the store go on. Its
        // destruction is the step under test.
        PVA::Network::GatewayLifeTimeController controller;
        const auto gateway = Record("g1", "w1", "c").Output("Text.Text").Wrap();
        gateway->Enable();
        gateway->IsInitialized = true;
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
        GatewayParamItemWrapperCollection::RemoveGatewayParam(Record("g2", "w1", "c").Output("Text.Text").Wrap());
        // Both lists must be filled at this point, or finding them empty after the block would
        // prove nothing. The assertions stop the test if the setup did not work.
        ASSERT_EQ(Live().size(), 1u);
        ASSERT_EQ(Pending().size(), 1u);
    }
    // Unlike a disconnect, which keeps the gateways and resets their flags, the controller's end
    // empties the live list and the deletion queue alike.
    EXPECT_TRUE(Live().empty());
    EXPECT_TRUE(Pending().empty());
}
