// The link tables follow the gateway store and a widget's new uid, and mark linked attributes.
#include "PluginsTestKit.h"

#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/NetworkPluginCatalogService.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeEditTypeLegacy;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;

// The fixture puts one widget, "w1", with one label into the layout that the link service treats
// as active. Tests either go through the gateway store, which the service follows by itself, or
// call the service directly, and then read the marks left on the label's attributes.
class LinkedParamsTest : public PluginsTest::ShippedControlsTest {
protected:
    // Parent and child are joined in both directions here, the layout to the widget and then the
    // widget to the label. The parent setters take one side only, so AddChild and SetChildren have
    // to be called as well for a walk down from the layout to reach the label.
    LinkedParamsTest()
    {
        widget->SetUid("w1");
        widget->SetParent(layout);
        layout->AddChild(widget);
        manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
        label->SetParentWidget(widget);
        widget->SetChildren({label});
    }

    // Builds a gateway for "w1" but does not store it; the caller decides when the store hears of
    // it. The parameter uid is derived from the gateway uid, so "g1" gives "param-g1" and two
    // gateways never share a parameter by accident. An empty controlUid makes it a gateway of the
    // widget itself.
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Gateway(const std::string& gatewayUid, const std::string& controlUid,
                                                                   PropertyType property, AttributeType attribute, const std::string& outCode)
    {
        PluginsTest::Record record(gatewayUid, "w1", controlUid);
        record.Output("x", outCode);
        record.values.OParamUId = "param-" + gatewayUid;
        record.values.OPluginUId = "plugin";
        auto gateway = record.Wrap();
        // The types are set by hand after wrapping because the output name "x" says nothing about
        // a property or an attribute.
        gateway->PropertyType = property;
        gateway->AttributeType = attribute;
        return gateway;
    }

    // The gateway collection is reached through static functions, so its contents are shared by
    // all tests in the process. The guard is declared before the link service and is therefore
    // destroyed after it.
    PluginsTest::StoreGuard store;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> label = Build(ControlType::Label, "label");
    // The callback reads the layout member at each call rather than keeping a copy, so a test that
    // assigns a new layout changes what the service marks from then on. The service is declared
    // last because its callback refers to a member declared above.
    PVA::Network::NetworkPluginCatalogService links{nullptr, nullptr, [this] { return layout; }};
};

// Nothing is added to the link service by hand at first: the links found here come from the
// store's own additions, and the store's removal takes them away again.
TEST_F(LinkedParamsTest, StoreAdditionsAndRemovalsKeepTheTablesInStep)
{
    // The two gateways differ in attribute and in out code. "AHK" yields a link for the text,
    // while "DMY" yields none for the colour.
    const auto text = Gateway("g1", "label", PropertyType::Text, AttributeType::Text, "AHK");
    const auto local = Gateway("g2", "label", PropertyType::Text, AttributeType::Color, "DMY");
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", text);
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", local);

    const auto* link = links.GetExistingControlLink("label", PropertyType::Text, AttributeType::Text, ActionType::None);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->WidgetUid, "w1");
    EXPECT_EQ(link->PluginParamUid, text->PluginParamUid());
    EXPECT_EQ(Attribute(*label, "Text.Text")->AttributeEditType(), AttributeEditTypeLegacy::FromPlugin);
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Text, AttributeType::Color, ActionType::None), nullptr)
        << "a local gateway carries no route and is not announced";
    // The store addition has already made this link, so adding the same gateway again must leave
    // one entry. The pointer taken earlier is then compared by address, which also shows that the
    // repeat did not replace the entry.
    links.AddControlLinkedParam(*text);
    EXPECT_EQ(links.GetExistingControlLinks("label").size(), 1u) << "one link per parameter";
    EXPECT_EQ(links.GetExistingLink(*text), link) << "a control gateway's link is in the control table";
    EXPECT_TRUE(links.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, text->PluginParamUid()));
    // The parameter uid is an extra condition on top of the types: the attribute is linked, but
    // not to a parameter called "other".
    EXPECT_FALSE(links.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("other")));

    GatewayParamItemWrapperCollection::RemoveGatewayParam(text);
    EXPECT_TRUE(links.GetExistingControlLinks("label").empty());
    // Asked with a uid alone, the check tells that the control has an entry in the table, not that
    // a link is left in it. Code that needs a real link has to look at the list or pass the types.
    EXPECT_TRUE(links.IsControlLinkedParamExist("label")) << "the entry stays, emptied";
    EXPECT_TRUE(links.GetExistingControlLinks("nobody").empty());
}

// A query has two modes. With an action other than None it compares property and action and
// ignores the attribute type; with action None it compares property and attribute type. The
// property type counts in both.
TEST_F(LinkedParamsTest, AnActionMatchesByActionTypeAndAnAttributeByAttributeType)
{
    links.AddControlLinkedParam("w1", "label", "plugin", "p-tap", "tap", "Bool", PropertyType::Action, AttributeType::Action, ActionType::Tap);
    EXPECT_NE(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::None, ActionType::Tap), nullptr)
        << "an action query ignores the attribute type";
    EXPECT_TRUE(links.IsControlLinkedParamExist("label", PropertyType::Action, AttributeType::Text, ActionType::Tap, std::string("p-tap")));
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::None, ActionType::Hold), nullptr);
    // The stored link has attribute type Action, so a query for Text with action None misses it,
    // and the next query, for Action with action None, finds it although the link's own action is
    // Tap.
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::Text, ActionType::None), nullptr)
        << "with action None only the attribute type counts";
    EXPECT_NE(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::Action, ActionType::None), nullptr);
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Text, AttributeType::None, ActionType::Tap), nullptr) << "other property";
    // Removal follows the same matching as the queries: attribute type None is given for a link
    // stored with Action, and the Tap action still finds it. The return value tells whether
    // something was removed, so the second call answers false.
    EXPECT_TRUE(links.RemoveControlLinkedParam("label", "p-tap", PropertyType::Action, AttributeType::None, ActionType::Tap));
    EXPECT_FALSE(links.RemoveControlLinkedParam("label", "p-tap", PropertyType::Action, AttributeType::None, ActionType::Tap));
}

// Links of one attribute are told apart by parameter uid and kept in the order they were added. A
// lookup without a parameter uid returns the earliest, and once "first" is removed the same lookup
// returns "second".
TEST_F(LinkedParamsTest, TwoParametersOfOneAttributeCoexistAndTheFirstIsFound)
{
    links.AddControlLinkedParam("w1", "label", "plugin", "first", "a", "String", PropertyType::Text, AttributeType::Text, ActionType::None);
    links.AddControlLinkedParam("w1", "label", "plugin", "second", "b", "String", PropertyType::Text, AttributeType::Text, ActionType::None);
    links.AddControlLinkedParam("w1", "label", "plugin", "first", "a", "String", PropertyType::Text, AttributeType::Text, ActionType::None);
    ASSERT_EQ(links.GetExistingControlLinks("label").size(), 2u) << "a repeated add changes nothing";
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Text, AttributeType::Text, ActionType::None)->PluginParamUid, "first");
    EXPECT_TRUE(links.RemoveControlLinkedParam("label", "first", PropertyType::Text, AttributeType::Text, ActionType::None));
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Text, AttributeType::Text, ActionType::None)->PluginParamUid, "second");

    // A link to a widget outside the active layout is kept but marks nothing.
    links.AddControlLinkedParam("elsewhere", "label", "plugin", "third", "c", "String", PropertyType::Text, AttributeType::Color, ActionType::None);
    // The table is keyed by control uid, so the link is found under "label" even though its widget
    // is "elsewhere". Marking goes through the widget in the layout, so the fixture's label of the
    // same uid stays untouched.
    EXPECT_TRUE(links.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Color, ActionType::None));
    EXPECT_NE(Attribute(*label, "Text.Color")->AttributeEditType(), AttributeEditTypeLegacy::FromPlugin);
}

// Links marked one at a time and links marked in a batch over one index of the layout mark the
// same attribute: the layout's first widget of the uid, that widget's first control of the uid
// met depth first; none for a widget or control that is not there, or for the widget's own uid.
// A control added after a batch is found by the next one.
TEST_F(LinkedParamsTest, ABatchOfLinksMarksWhatLinksOneAtATimeMark)
{
    struct Case {
        const char* name;
        const char* widget;
        const char* control;
        const char* marked;  // the key of the control in the fixture's tree; "" for none
    };
    // The rows run in order against one layout and their marks add up. The rows that mark nothing
    // come last, so they are checked against a tree that already holds four marks and must not
    // gain a fifth.
    const std::vector<Case> cases = {
        {"a top-level control", "w1", "label", "w1/label"},
        {"a control inside a panel", "w1", "inner", "w1/panel/inner"},
        {"a uid twice in a widget: the first met depth first", "w1", "twice", "w1/panel/twice"},
        {"the same uid in another widget", "w2", "label", "w2/label"},
        {"a uid the widget lacks", "w2", "inner", ""},
        {"a widget the layout lacks", "w3", "label", ""},
        {"the widget's own uid", "w1", "w1", ""},
    };
    // Each pass needs its own layout, since marks left by the first pass would otherwise satisfy
    // the checks of the second.
    for (const bool batched : {false, true}) {
        // A fresh layout each time: two widgets, the first with a panel.
        layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
        // The keys are paths, not uids, because several controls share a uid on purpose: "label"
        // exists in both widgets and "twice" occurs two times in "w1".
        std::map<std::string, std::shared_ptr<PVA::Core::Models::ControlModel>> tree;
        const auto addWidget = [&](const std::string& uid, std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> top) {
            auto model = std::make_shared<PVA::Core::Models::WidgetModel>();
            model->SetUid(uid);
            model->SetParent(layout);
            layout->AddChild(model);
            for (const auto& control : top) {
                control->SetParentWidget(model);
            }
            model->SetChildren(std::move(top));
            return model;
        };
        tree["w1/label"] = Build(ControlType::Label, "label");
        tree["w1/panel"] = Build(ControlType::Panel, "panel");
        tree["w1/panel/inner"] = Build(ControlType::Label, "inner", tree["w1/panel"]);
        tree["w1/panel/twice"] = Build(ControlType::Label, "twice", tree["w1/panel"]);
        // This second "twice" sits at the top level but after the panel. Walking depth first meets
        // label, panel, inner, the panel's twice and only then this one, so a breadth-first walk
        // would mark the wrong control.
        tree["w1/twice"] = Build(ControlType::Label, "twice");
        tree["w2/label"] = Build(ControlType::Label, "label");
        addWidget("w1", {tree["w1/label"], tree["w1/panel"], tree["w1/twice"]});
        const auto w2 = addWidget("w2", {tree["w2/label"]});
        // Collects the path of each label whose text is marked as coming from a plugin. The panel
        // is skipped by its control type and gives a null attribute, which the next condition
        // tolerates.
        const auto marked = [&] {
            std::set<std::string> keys;
            for (const auto& [key, control] : tree) {
                const auto attribute = control->GetControlType() == ControlType::Label ? Attribute(*control, "Text.Text") : nullptr;
                if (attribute && attribute->AttributeEditType() == AttributeEditTypeLegacy::FromPlugin) {
                    keys.insert(key);
                }
            }
            return keys;
        };
        {
            // The batch lasts as long as this subscription, so it ends with the enclosing block,
            // before the late control is added. In the unbatched pass an empty subscription takes
            // its place.
            const engine::Subscription batch = batched ? links.BeginMarkingBatch() : engine::Subscription();
            std::set<std::string> expected;
            int param = 0;
            for (const auto& c : cases) {
                // The link table outlives both passes, and a repeated add changes nothing. The
                // prefix and the counter give s0 to s6 in the first pass and b0 to b6 in the
                // second, so no add counts as a repeat.
                links.AddControlLinkedParam(c.widget, c.control, "plugin", (batched ? "b" : "s") + std::to_string(param++), "x", "String", PropertyType::Text,
                                            AttributeType::Text, ActionType::None);
                if (*c.marked) {
                    expected.insert(c.marked);
                }
                // The whole set is compared after each link, inside the batch as well, so marks
                // must appear at once and not when the batch ends. An extra mark fails as surely
                // as a missing one.
                EXPECT_EQ(marked(), expected) << c.name << (batched ? ", in a batch" : ", one at a time");
            }
        }
        // Added after the batch: the next links find it.
        tree["w2/late"] = Build(ControlType::Label, "late");
        tree["w2/late"]->SetParentWidget(w2);
        // The list passed here is the widget's full set of children, so the existing label is
        // named again beside the new one.
        w2->SetChildren({tree["w2/label"], tree["w2/late"]});
        const engine::Subscription batch = batched ? links.BeginMarkingBatch() : engine::Subscription();
        links.AddControlLinkedParam("w2", "late", "plugin", batched ? "b-late" : "s-late", "x", "String", PropertyType::Text, AttributeType::Text, ActionType::None);
        EXPECT_EQ(marked().count("w2/late"), 1u) << (batched ? "in a new batch" : "one at a time");
    }
}

// Widget links are keyed by the widget's uid and control links by the control's, so a new widget
// uid touches the two tables differently: the widget entry moves to a new key, while the control
// entry keeps its key and only its stored widget uid changes.
TEST_F(LinkedParamsTest, WidgetLinksFollowTheWidgetsNewUid)
{
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Gateway("g1", "", PropertyType::General, AttributeType::Hidden, "AHK"));
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Gateway("g2", "label", PropertyType::Text, AttributeType::Text, "AHK"));
    // The gateway with the empty control uid was stored first, so it is at the front.
    const auto widgetGateway = GatewayParamItemWrapperCollection::GatewayParams().at("w1").front();
    ASSERT_NE(links.GetExistingLink(*widgetGateway), nullptr) << "a gateway of the widget's own properties is in the widget table";
    EXPECT_TRUE(links.IsWidgetLinkedParamExist("w1", PropertyType::General, AttributeType::Hidden, ActionType::None));

    // The event carries the old uid and then the new one. Afterwards the old key must be gone
    // altogether, not merely emptied as after a removal.
    PVA::Core::Signals::WidgetUidChangedEvent::Invoke({"w1", "desk1", nullptr});
    EXPECT_FALSE(links.IsWidgetLinkedParamExist("w1"));
    const auto* moved = links.GetExistingWidgetLink("desk1", PropertyType::General, AttributeType::Hidden, ActionType::None);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->WidgetUid, "desk1");
    EXPECT_EQ(links.GetExistingControlLinks("label").front().WidgetUid, "desk1");
}

} // namespace
