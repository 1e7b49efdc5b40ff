// Gateways built for a new link between an attribute and a catalog parameter.
#include "PluginCatalogTestKit.h"
#include "PluginsTestKit.h"

#include "model/attributes/behaviour/AttributeExtensions.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/GatewayException.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/NetworkPluginCatalogService.h"

namespace {

using namespace PVA::Network;
using PVA::Core::Models::ControlType;
using Values = NetworkCore::GatewayParamItem::Values;

// Each test links an attribute of a control or of the widget to a catalog parameter and reads the
// values of the resulting gateway.
class NewLinkGatewaysTest : public PluginsTest::ShippedControlsTest {
protected:
    // Prepares what the helpers look up: the widget's attributes, then the catalog, then the
    // parameters of three plugins. The checks are EXPECT because fatal assertions cannot be used
    // in a constructor.
    NewLinkGatewaysTest()
    {
        widget->SetUid("w1");
        manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
        EXPECT_TRUE(catalog.Initialize(PluginCatalogTest::StubPluginData("catalog.json")));
        EXPECT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee01")));
        EXPECT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee02")));
        EXPECT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("b1a0c001")));
    }

    // Links are generated for a widget, so each control gets the fixture's widget as its parent
    // before it is handed out.
    std::shared_ptr<PVA::Core::Models::ControlModel> Child(ControlType type, const std::string& uid)
    {
        auto control = Build(type, uid);
        control->SetParentWidget(widget);
        return control;
    }
    // A catalog parameter by uid, with the IO code replaced when given.
    NetworkPluginParamsModel Param(const std::string& uid, const std::string& ioCode = "") const
    {
        for (const auto& each : catalog.Catalog()->PluginParams) {
            if (each->PluginParamUID == uid) {
                // Works on a clone, so a replaced IO code stays with the caller and the next
                // lookup sees the catalog's own code again.
                auto copy = *each->Clone();
                if (!ioCode.empty()) {
                    copy.PluginParamIODirection = ioCode;
                }
                return copy;
            }
        }
        // An unknown uid marks the test as failed but lets it run on with an empty parameter.
        ADD_FAILURE() << uid;
        return {};
    }
    // Finds an attribute by its dotted name, such as General.Hidden, and returns null if there is
    // none, so callers check before dereferencing.
    std::shared_ptr<PVA::Core::Models::IAttribute> WidgetAttribute(const std::string& name) const
    {
        for (const auto& property : widget->Properties()) {
            for (const auto& attribute : property->GetAttributes()) {
                if (PVA::Core::Models::AttributeExtensions::GetAttributeParamName(*attribute) == name) {
                    return attribute;
                }
            }
        }
        return nullptr;
    }
    // Generates a gateway without storing it and returns its values as a copy, which stays valid
    // after the wrapper is gone.
    Values Link(const std::shared_ptr<PVA::Core::Models::ControlModel>& control, const std::string& attribute, const NetworkPluginParamsModel& p)
    {
        return factory.GenerateNewParam(*widget, control, *Attribute(*control, attribute), p, true, true)->GatewayItem().AllValues();
    }

    // Declared before the other members, so it is built first and destroyed last.
    PluginsTest::StoreGuard store;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    NetworkPluginCatalogService catalog{nullptr, nullptr, [] { return nullptr; }};
    EmptyGatewayParamItemWrapperValuesFixer valuesFixer{manager};
    // Takes valuesFixer, manager and catalog, so it has to be declared after the two that are
    // members here.
    GatewayParamItemWrapperFactory factory{valuesFixer, &manager, &catalog};
};

TEST_F(NewLinkGatewaysTest, AnOutputParameterPutsTheControlOnTheInputSide)
{
    const auto label = Child(ControlType::Label, "label");
    const auto v = Link(label, "Text.Text", Param("c0ffee13"));
    EXPECT_EQ(v.GatewayServiceInCode, "PVA");
    EXPECT_EQ(v.GatewayServiceOutCode, "MED");
    EXPECT_EQ(v.GatewayEventCode, "OVC");
    EXPECT_EQ(v.IControlParamUId, ControlParamUid(ControlType::Label, "Text.Text"));
    EXPECT_EQ(v.OControlParamUId, "");
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // uid begins with "tmp". The control's side has no catalog uid to use, while the parameter
    // keeps its own.
    EXPECT_EQ(v.IParamUId->rfind("tmp", 0), 0U);
    EXPECT_EQ(v.GatewayUId->rfind("tmp", 0), 0U);
    EXPECT_EQ(v.OParamUId, "c0ffee13");
    EXPECT_EQ(v.IParamIOFlag, "ICL");
    EXPECT_EQ(v.OParamIOFlag, "OGV");
    EXPECT_EQ(v.IParamName, "Text.Text");
    EXPECT_EQ(v.OParamName, "track");
    EXPECT_EQ(v.OPluginUId, "c0ffee01");
    EXPECT_EQ(v.IPluginUId, "");
    EXPECT_EQ(v.OParamValue, "Intro");
    EXPECT_TRUE(v.IParamValueIsNullable);
    EXPECT_EQ(v.IParamOrdinalPosition, 3U);
    EXPECT_EQ(v.OOsInterface, "media.keys");
    // For a control placed directly in the widget this is the control's own uid.
    EXPECT_EQ(v.ParentControlUId, "label");
    EXPECT_EQ(v.MacrotypeUId, MacrotypeUid(ControlType::Label));
    EXPECT_FALSE(v.UIVersionPVA->empty());
}

TEST_F(NewLinkGatewaysTest, ControlSideValuesOfInputLinks)
{
    const auto button = Child(ControlType::Button, "button");
    auto v = Link(button, "Action.Tap", Param("c0ffee12"));
    EXPECT_EQ(v.GatewayServiceInCode, "MED");
    EXPECT_EQ(v.GatewayServiceOutCode, "PVA");
    EXPECT_EQ(v.GatewayEventCode, "UI");
    EXPECT_EQ(v.OControlParamUId, ControlParamUid(ControlType::Button, "Action.Tap"));
    EXPECT_EQ(v.IParamUId, "c0ffee12");
    EXPECT_EQ(v.IParamName, "mute");
    EXPECT_EQ(v.OParamIOFlag, "OM");
    EXPECT_EQ(v.OParamValue, "false") << "an empty tap takes the parameter's value";
    // Changes the outcome for the same button and parameter: the value turns from the parameter's
    // "false" into "@id". The flag stays set for the hotkey link further down.
    button->SetCloneable(true);
    v = Link(button, "Action.Tap", Param("c0ffee12"));
    EXPECT_EQ(v.OParamValue, "@id");

    const auto checkbox = Child(ControlType::Checkbox, "checkbox");
    // A checkbox passes on its state, so the same parameter gives "@state.value" here and "false"
    // for a plain button.
    EXPECT_EQ(Link(checkbox, "Action.Tap", Param("c0ffee12")).OParamValue, "@state.value");

    const auto label = Child(ControlType::Label, "label");
    // The catalog gives this parameter the code "B", so "I" is forced here to get a pure input
    // link; the next link uses the code as it stands.
    EXPECT_EQ(Link(label, "Text.Text", Param("c0ffee11", "I")).OParamValue, "Label") << "the attribute's own value";
    const auto both = Link(label, "Text.Text", Param("c0ffee11"));
    EXPECT_EQ(both.GatewayServiceOutCode, "PVA") << "Both is built as an input link";
    EXPECT_EQ(both.IParamIOFlag, "B");

    const auto hotkey = Link(button, "Action.Tap", Param("b1a0c101"));
    EXPECT_EQ(hotkey.GatewayServiceInCode, "PVW");
    EXPECT_EQ(hotkey.OOsInterface, "") << "the desktop's own plugins take no OS interface";
}

TEST_F(NewLinkGatewaysTest, DeleteOldReplacesTheEntrysGatewayAndAMissingEntryFails)
{
    const auto label = Child(ControlType::Label, "label");
    auto first = factory.GenerateNewParam(*widget, label, *Attribute(*label, "Text.Text"), Param("c0ffee13"), true, true);
    // Stored before the second gateway is generated, so that one meets an existing gateway for the
    // same label attribute. One gateway must remain, not two.
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", first);
    auto second = factory.GenerateNewParam(*widget, label, *Attribute(*label, "Text.Text"), Param("c0ffee13"), true, true);
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", second);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "label").size(), 1U);

    // Built without the macrotype manager, this factory cannot find the label's entry, so
    // generating throws instead of returning a gateway with gaps.
    const GatewayParamItemWrapperFactory withoutMacrotypes{valuesFixer};
    EXPECT_THROW(withoutMacrotypes.GenerateNewParam(*widget, label, *Attribute(*label, "Text.Text"), Param("c0ffee13"), true, false),
                 PVA::Services::GatewayException);
}

TEST_F(NewLinkGatewaysTest, WidgetGateways)
{
    const auto hidden = WidgetAttribute("General.Hidden");
    // Fatal on purpose, because hidden is dereferenced in the next statement.
    ASSERT_TRUE(hidden);
    const auto out = factory.GenerateNewParamForWidget(*widget, *hidden, Param("c0ffee21"), true)->GatewayItem().AllValues();
    EXPECT_EQ(out.IControlParamUId, "a00e3802");
    EXPECT_EQ(out.IParamOrdinalPosition, 1U);
    EXPECT_EQ(out.OParamOrdinalPosition, 1U);
    EXPECT_EQ(out.GatewayServiceOutCode, "AHK");
    EXPECT_EQ(out.OPluginUId, "c0ffee02");
    EXPECT_EQ(out.IPluginUId, "");
    // The gateway belongs to the widget itself, so no control is named.
    EXPECT_EQ(out.ControlUId, "");
    // The same attribute and parameter, now as an input link and with the last argument false; the
    // gateway uid then has no "tmp" prefix, which the npos check below confirms.
    const auto in = factory.GenerateNewParamForWidget(*widget, *hidden, Param("c0ffee21", "I"), false)->GatewayItem().AllValues();
    EXPECT_EQ(in.OPluginUId, "");
    EXPECT_EQ(in.IPluginUId, "") << "an AHK input link names no plugin";
    EXPECT_EQ(in.GatewayUId->rfind("tmp", 0), std::string::npos);
}

} // namespace
