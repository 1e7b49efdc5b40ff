// The link tables follow the gateway store and a widget's new uid, and mark linked attributes.
#include "PluginsTestKit.h"

#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/NetworkPluginCatalogService.h"

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeEditTypeLegacy;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;

class LinkedParamsTest : public PluginsTest::ShippedControlsTest {
protected:
    LinkedParamsTest()
    {
        widget->SetUid("w1");
        widget->SetParent(layout);
        layout->AddChild(widget);
        manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
        label->SetParentWidget(widget);
        widget->SetChildren({label});
    }

    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Gateway(const std::string& gatewayUid, const std::string& controlUid,
                                                                   PropertyType property, AttributeType attribute, const std::string& outCode)
    {
        PluginsTest::Record record(gatewayUid, "w1", controlUid);
        record.Output("x", outCode);
        record.values.OParamUId = "param-" + gatewayUid;
        record.values.OPluginUId = "plugin";
        auto gateway = record.Wrap();
        gateway->PropertyType = property;
        gateway->AttributeType = attribute;
        return gateway;
    }

    PluginsTest::StoreGuard store;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> label = Build(ControlType::Label, "label");
    PVA::Network::NetworkPluginCatalogService links{nullptr, nullptr, [this] { return layout; }};
};

TEST_F(LinkedParamsTest, StoreAdditionsAndRemovalsKeepTheTablesInStep)
{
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
    links.AddControlLinkedParam(*text);
    EXPECT_EQ(links.GetExistingControlLinks("label").size(), 1u) << "one link per parameter";
    EXPECT_EQ(links.GetExistingLink(*text), link) << "a control gateway's link is in the control table";
    EXPECT_TRUE(links.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, text->PluginParamUid()));
    EXPECT_FALSE(links.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("other")));

    GatewayParamItemWrapperCollection::RemoveGatewayParam(text);
    EXPECT_TRUE(links.GetExistingControlLinks("label").empty());
    EXPECT_TRUE(links.IsControlLinkedParamExist("label")) << "the entry stays, emptied";
    EXPECT_TRUE(links.GetExistingControlLinks("nobody").empty());
}

TEST_F(LinkedParamsTest, AnActionMatchesByActionTypeAndAnAttributeByAttributeType)
{
    links.AddControlLinkedParam("w1", "label", "plugin", "p-tap", "tap", "Bool", PropertyType::Action, AttributeType::Action, ActionType::Tap);
    EXPECT_NE(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::None, ActionType::Tap), nullptr)
        << "an action query ignores the attribute type";
    EXPECT_TRUE(links.IsControlLinkedParamExist("label", PropertyType::Action, AttributeType::Text, ActionType::Tap, std::string("p-tap")));
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::None, ActionType::Hold), nullptr);
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::Text, ActionType::None), nullptr)
        << "with action None only the attribute type counts";
    EXPECT_NE(links.GetExistingControlLink("label", PropertyType::Action, AttributeType::Action, ActionType::None), nullptr);
    EXPECT_EQ(links.GetExistingControlLink("label", PropertyType::Text, AttributeType::None, ActionType::Tap), nullptr) << "other property";
    EXPECT_TRUE(links.RemoveControlLinkedParam("label", "p-tap", PropertyType::Action, AttributeType::None, ActionType::Tap));
    EXPECT_FALSE(links.RemoveControlLinkedParam("label", "p-tap", PropertyType::Action, AttributeType::None, ActionType::Tap));
}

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
    EXPECT_TRUE(links.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Color, ActionType::None));
    EXPECT_NE(Attribute(*label, "Text.Color")->AttributeEditType(), AttributeEditTypeLegacy::FromPlugin);
}

TEST_F(LinkedParamsTest, WidgetLinksFollowTheWidgetsNewUid)
{
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Gateway("g1", "", PropertyType::General, AttributeType::Hidden, "AHK"));
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", Gateway("g2", "label", PropertyType::Text, AttributeType::Text, "AHK"));
    const auto widgetGateway = GatewayParamItemWrapperCollection::GatewayParams().at("w1").front();
    ASSERT_NE(links.GetExistingLink(*widgetGateway), nullptr) << "a gateway of the widget's own properties is in the widget table";
    EXPECT_TRUE(links.IsWidgetLinkedParamExist("w1", PropertyType::General, AttributeType::Hidden, ActionType::None));

    PVA::Core::Signals::WidgetUidChangedEvent::Invoke({"w1", "desk1", nullptr});
    EXPECT_FALSE(links.IsWidgetLinkedParamExist("w1"));
    const auto* moved = links.GetExistingWidgetLink("desk1", PropertyType::General, AttributeType::Hidden, ActionType::None);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->WidgetUid, "desk1");
    EXPECT_EQ(links.GetExistingControlLinks("label").front().WidgetUid, "desk1");
}

} // namespace
