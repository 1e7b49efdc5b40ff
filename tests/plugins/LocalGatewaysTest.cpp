// Local gateways carry a saved widget's attribute values that no plugin route carries.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "link/info/WidgetInfo.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/AttributeGatewayConverter.h"
#include "plugins/GatewayException.h"
#include "plugins/GatewayParamValidator.h"

namespace {

using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Network::GatewayParamItemWrapperCollection;

// The fixture nests a label with the text "Hi" in a panel of widget "w1" and hands the converter a
// store that starts without gateways for it. Tests then ask for a local gateway and look at the
// answer: a new one, an updated one, or null when there is nothing to write.
class LocalGatewaysTest : public PluginsTest::ShippedControlsTest {
protected:
    LocalGatewaysTest()
    {
        widget->SetUid("w1");
        panel->SetParentWidget(widget);
        label->SetParentWidget(widget);
        Attribute(*label, "Text.Text")->SetValue(ModelTest::Holder(std::string("Hi")), false);
    }

    // Stores a gateway for the label's text, with the control-param uid of that same attribute so
    // the converter can pair the two. The out code picks the case: "DMY" is local, "AHK" is a
    // plugin route.
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Stored(const std::string& outCode, const std::string& value)
    {
        PluginsTest::Record record("g1", "w1", "label");
        record.Output("Text.Text", outCode);
        record.values.IControlParamUId = ControlParamUid(ControlType::Label, "Text.Text");
        record.values.IParamValue = value;
        auto gateway = record.Wrap();
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
        return gateway;
    }

    PluginsTest::StoreGuard store;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> panel = Build(ControlType::Panel, "panel");
    // The panel is passed in as the parent, so it has to be declared before the label.
    std::shared_ptr<PVA::Core::Models::ControlModel> label = Build(ControlType::Label, "label", panel);
    PVA::Network::AttributeGatewayConverter converter{manager};
};

// With nothing stored for the attribute, a new record is filled from the model: the value from the
// attribute, the parent uid from the enclosing panel, and the macrotype uid from the control's
// type. Its uid starts with "tmp", and its codes keep it from counting as a route.
TEST_F(LocalGatewaysTest, AnAttributeWithoutGatewayGetsANewLocalOne)
{
    const auto gateway = converter.CreteOrUpdateLocalGateway(*Attribute(*label, "Text.Text"));
    ASSERT_NE(gateway, nullptr);
    const auto& record = gateway->GatewayItem();
    EXPECT_TRUE(record.GatewayUId()->starts_with("tmp"));
    EXPECT_EQ(record.GatewayServiceInCode(), "PVA");
    EXPECT_EQ(record.GatewayServiceOutCode(), "DMY");
    EXPECT_EQ(record.GatewayEventCode(), "INI");
    EXPECT_EQ(record.IControlParamUId(), ControlParamUid(ControlType::Label, "Text.Text"));
    EXPECT_EQ(record.IParamValue(), "Hi");
    EXPECT_EQ(record.IParamType(), "None");
    EXPECT_EQ(record.IParamName(), "Text.Text");
    EXPECT_EQ(record.ParentControlUId(), "panel");
    EXPECT_EQ(record.MacrotypeUId(), MacrotypeUid(ControlType::Label));
    EXPECT_EQ(record.UIVersionPVA(), std::to_string(PVA::Network::UiVersionService::UiVersion()));
    EXPECT_FALSE(PVA::Network::GatewayParamValidator::IsRouteBearing(*gateway));
}

TEST_F(LocalGatewaysTest, AStoredGatewayIsUpdatedOnlyWhenLocalAndChanged)
{
    const auto text = Attribute(*label, "Text.Text");
    const auto same = Stored("DMY", "Hi");
    EXPECT_EQ(converter.CreteOrUpdateLocalGateway(*text), nullptr) << "unchanged";
    text->SetValue(ModelTest::Holder(std::string("Bye")), false);
    // The stored object itself is returned, changed in place and marked dirty, so other holders of
    // the pointer see the new value too.
    EXPECT_EQ(converter.CreteOrUpdateLocalGateway(*text), same);
    EXPECT_EQ(same->GatewayItem().IParamValue(), "Bye");
    EXPECT_TRUE(same->IsDirty());

    // The local gateway is cleared so that only the routed one remains. The attribute now holds
    // "Bye" and the record "Hi", so the null answer comes from the route and not from equal
    // values.
    GatewayParamItemWrapperCollection::ClearGatewayParams();
    Stored("AHK", "Hi");
    EXPECT_EQ(converter.CreteOrUpdateLocalGateway(*text), nullptr) << "a plugin route carries the value";
}

TEST_F(LocalGatewaysTest, WidgetAttributesAndPresets)
{
    manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
    std::shared_ptr<PVA::Core::Models::IAttribute> hidden, order;
    // The attributes may sit in different properties, so the loop goes through them all and keeps
    // the first match of each.
    for (const auto& property : widget->Properties()) {
        hidden = hidden ? hidden : property->GetAttribute(AttributeType::Hidden);
        order = order ? order : property->GetAttribute(AttributeType::SortingOrder);
    }
    ASSERT_TRUE(hidden && order);
    // Sorting order gets no local gateway even though none is stored for it.
    EXPECT_EQ(converter.CreteOrUpdateLocalGateway(*order), nullptr);
    const auto gateway = converter.CreteOrUpdateLocalGateway(*hidden);
    ASSERT_NE(gateway, nullptr);
    // An empty control uid marks the gateway as belonging to the widget itself.
    EXPECT_EQ(gateway->GatewayItem().ControlUId(), "");
    EXPECT_EQ(gateway->GatewayItem().IControlParamUId(), "a00e3802");
    EXPECT_EQ(gateway->GatewayItem().MacrotypeUId(), MacrotypeUid(ControlType::Widget));
    EXPECT_EQ(gateway->GatewayItem().UIVersionPVA(), "9");

    const auto stray = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>();
    stray.control->PresetLegacyWidgetData =
        std::make_shared<NetworkCore::WidgetInfo>(0, "w", "n", "1", "", "", "", 0.0f, "", std::vector<std::string>{}, "");
    // The preset call reports this control by throwing, unlike the ordinary call, which answers
    // null when it has nothing to write.
    EXPECT_THROW(converter.CreteOrUpdateLocalPresetGateway(*stray.attribute), PVA::Services::GatewayException);
}

} // namespace
