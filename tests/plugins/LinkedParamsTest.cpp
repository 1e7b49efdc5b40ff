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
