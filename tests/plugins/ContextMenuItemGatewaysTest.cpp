// The gateways of a bound context-menu item: the action route, and the local caption and icon.
#include "PluginCatalogTestKit.h"
#include "PluginsTestKit.h"

#include "model/widgets/WidgetModel.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/GatewayException.h"
#include "plugins/NetworkPluginCatalogService.h"

namespace {

using namespace PVA::Network;
using PVA::Core::Models::ControlType;

class ContextMenuItemGatewaysTest : public PluginsTest::ShippedControlsTest {
protected:
    ContextMenuItemGatewaysTest()
    {
        widget->SetUid("w1");
        EXPECT_TRUE(catalog.Initialize(PluginCatalogTest::StubPluginData("catalog.json")));
        EXPECT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee01")));
        mute = catalog.GetPluginById("c0ffee01")->Params->at(1);
        button->SetParentWidget(widget);
    }

    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> group = Build(ControlType::Button, "group");
    std::shared_ptr<PVA::Core::Models::ControlModel> button = Build(ControlType::Button, "button", group);
    NetworkPluginCatalogService catalog{nullptr, nullptr, [] { return nullptr; }};
    ContextMenuGatewayParamWrapperFactory factory{&manager, &catalog};
    std::shared_ptr<NetworkPluginParamsModel> mute;
};

TEST_F(ContextMenuItemGatewaysTest, TheActionGatewayRoutesThePluginToTheItem)
{
    const auto tap = Attribute(*button, "Action.Tap");
    auto v = factory.GenerateGatewayForRemoteActionContextMenu("cm000001", *widget, button, *tap, *mute)->GatewayItem().AllValues();
    EXPECT_EQ(v.GatewayServiceInCode, "MED");
    EXPECT_EQ(v.GatewayServiceOutCode, "PVA");
    EXPECT_EQ(v.IControlParamUId, "cm000001_ac");
    EXPECT_EQ(v.OControlParamUId, "cm000001_ac");
    EXPECT_EQ(v.IParamUId, "c0ffee12");
    EXPECT_EQ(v.IParamValue, "2");
    EXPECT_EQ(v.OParamValue, "2");
    EXPECT_EQ(v.IParamName, "mute");
    EXPECT_EQ(v.OParamName, "Action.Tap");
    EXPECT_EQ(v.IPluginUId, "c0ffee01");
    EXPECT_EQ(v.OPluginUId, "c0ffee01");
    EXPECT_EQ(v.OParamIOFlag, "OM");
    EXPECT_EQ(v.ParentControlUId, "group");
    EXPECT_EQ(v.MacrotypeUId, MacrotypeUid(ControlType::Button));
    button->SetCloneable(true);
    v = factory.GenerateGatewayForRemoteActionContextMenu("cm000001", *widget, button, *tap, *mute)->GatewayItem().AllValues();
    EXPECT_EQ(v.OParamValue, "@id");
}

TEST_F(ContextMenuItemGatewaysTest, CaptionAndIconGatewaysAreLocal)
{
    const auto icon = Attribute(*button, "Icon.ImageSource");
    const auto caption = factory.GenerateGatewayForRemoteCaptionContextMenu("cm000002", "Mute", *widget, button, *icon, mute.get());
    const auto c = caption->GatewayItem().AllValues();
    EXPECT_EQ(c.GatewayServiceInCode, "PVA");
    EXPECT_EQ(c.GatewayServiceOutCode, "DMY");
    EXPECT_EQ(c.IControlParamUId, "cm000002_ca");
    EXPECT_EQ(c.IParamType, "caption");
    EXPECT_EQ(c.IParamName, "ContextMenu.Button");
    EXPECT_EQ(c.OParamName, "mute");
    EXPECT_EQ(c.IParamValue, "Mute");
    EXPECT_EQ(c.ParentControlUId, "group");
    EXPECT_EQ(c.IParamUId, "");
    const auto i = factory.GenerateGatewayForRemoteIconContextMenu("cm000002", "speaker", *widget, button, *icon, nullptr)->GatewayItem().AllValues();
    EXPECT_EQ(i.IControlParamUId, "cm000002_ic");
    EXPECT_EQ(i.IParamType, "image");
    EXPECT_EQ(i.IParamName, "ContextMenu.Icon");
    EXPECT_EQ(i.OParamName, "cm000002") << "without a parameter the item uid names the output";
    EXPECT_EQ(i.IParamValue, "speaker");

    const auto rekeyed = ContextMenuGatewayParamWrapperFactory::GenerateGatewayForRemoteContextMenu("cm000005_ca", *caption);
    EXPECT_EQ(rekeyed->GatewayItem().GatewayUId(), caption->GatewayItem().GatewayUId());
    EXPECT_EQ(rekeyed->GatewayItem().IControlParamUId(), "cm000005_ca");
    EXPECT_EQ(rekeyed->GatewayItem().OControlParamUId(), "cm000005_ca");
}

TEST_F(ContextMenuItemGatewaysTest, AControlWithoutABaseOrParentControlFails)
{
    const auto tap = Attribute(*group, "Action.Tap");
    EXPECT_THROW(factory.GenerateGatewayForRemoteActionContextMenu("cm000001", *widget, group, *tap, *mute), PVA::Services::GatewayException);
    EXPECT_THROW(factory.GenerateGatewayForRemoteCaptionContextMenu("cm000001", "x", *widget, group, *tap, mute.get()), PVA::Services::GatewayException);
}

} // namespace
