// The locked-value rule of the plugin selector, filling a gateway's empty values from its
// control, and giving loaded attributes their gateway's uid and value.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "model/controls/kinds/ControlKinds.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/GatewayParamAssigner.h"
#include "plugins/GatewayParamIndex.h"
#include "plugins/GatewayParamItemWrapperClearer.h"
#include "plugins/GatewayParamItemWrapperValidator.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/PluginParamValidator.h"

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Network::PluginParamValidator;

// Adds no widget and no StoreGuard to the shipped controls, so a test that stores gateways has to
// empty the static collection itself, as ExternalAndInitialisedGatewaysOfAControl does at both
// ends.
class GatewayFixingTest : public PluginsTest::ShippedControlsTest {
protected:
    // A gateway of `controlUid`'s control side "name": Input (the plugin is fed) unless output.
    static std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Gateway(const std::string& controlUid, const std::string& name,
                                                                         bool output = false, ActionType action = ActionType::None)
    {
        // Every gateway made here shares the uid "g1" and the widget "w1"; callers vary the
        // control uid, name, direction and action.
        PluginsTest::Record record("g1", "w1", controlUid);
        output ? record.Output(name) : record.Input(name);
        auto gateway = record.Wrap();
        // Overwrites whatever action Wrap read from the name: a caller that passes "Action.Tap"
        // has to pass ActionType::Tap too, or the gateway ends up with None.
        gateway->ActionType = action;
        return gateway;
    }
};

TEST_F(GatewayFixingTest, TheSelectorLocksFixedAndPluginFedValues)
{
    const auto checkbox = Build(ControlType::Checkbox, "check");
    const auto button = Build(ControlType::Button, "button");
    const auto cloneable = Build(ControlType::Button, "clone");
    cloneable->SetCloneable(true);
    auto menuTap = Gateway("clone", "Action.Tap", false, ActionType::Tap);
    // This uid alone sets menuTap apart from the plain cloneable tap below. It has the form of a
    // context menu uid, with prefix "cm" and suffix "_ac", and turns the expected answer from
    // locked to unlocked.
    menuTap->GatewayItem().SetIControlParamUId("cm040001_ac");
    // Null is a real input in both pointers: the first case has no gateway, and the widget-level
    // cases have no control.
    struct Case {
        const char* why;
        std::shared_ptr<PVA::Network::GatewayParamItemWrapper> gateway;
        std::shared_ptr<PVA::Core::Models::ControlModel> control;
        bool locked;
    };
    // Neighbouring cases show where the rule turns: a tap is locked on a checkbox but free on a
    // button, and without a control the pseudo control uid "a00e3802" is locked while an empty
    // control uid is free.
    const std::vector<Case> cases{
        {"no gateway", nullptr, button, true},
        {"checkbox tap", Gateway("check", "Action.Tap", false, ActionType::Tap), checkbox, true},
        {"button tap of an Input parameter", Gateway("button", "Action.Tap", false, ActionType::Tap), button, false},
        {"a plugin feeds the control", Gateway("button", "Text.Text", true), button, true},
        {"cloneable button tap", Gateway("clone", "Action.Tap", false, ActionType::Tap), cloneable, true},
        {"cloneable button menu tap", menuTap, cloneable, false},
        {"widget pseudo control", Gateway("a00e3802", "General.Hidden"), nullptr, true},
        {"widget attribute", Gateway("", "Text.Text"), nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PluginParamValidator::CanDisablePluginParamValueUi(c.gateway.get(), c.control.get()), c.locked) << c.why;
    }
}

TEST_F(GatewayFixingTest, EmptyValuesAreFilledFromTheControl)
{
    const PVA::Network::EmptyGatewayParamItemWrapperValuesFixer fixer{manager};
    const auto panel = Build(ControlType::Panel, "panel");
    const auto label = Build(ControlType::Label, "label", panel);

    auto output = Gateway("label", "Text.Text", true);
    // Set on the input side alone; the fixer has to carry it over to the output side. The panel
    // case below sets none and still ends up with the uid from its macrotype.
    output->GatewayItem().SetIControlParamUId(ControlParamUid(ControlType::Label, "Text.Text"));
    fixer.FixEmptyValues(label.get(), *output);
    EXPECT_EQ(output->GatewayItem().MacrotypeUId(), MacrotypeUid(ControlType::Label));
    EXPECT_EQ(output->GatewayItem().OControlParamUId(), ControlParamUid(ControlType::Label, "Text.Text")) << "both sides carry it";
    EXPECT_EQ(output->GatewayItem().ParentControlUId(), "panel");

    auto topLevel = Gateway("panel", "Background.Color");
    fixer.FixEmptyValues(panel.get(), *topLevel);
    // A control without a parent gets this literal text rather than an empty uid, so code that
    // reads ParentControlUId must expect it beside real uids.
    EXPECT_EQ(topLevel->GatewayItem().ParentControlUId(), "No parent");
    EXPECT_EQ(topLevel->GatewayItem().IControlParamUId(), ControlParamUid(ControlType::Panel, "Background.Color"));
    auto emptyParent = Gateway("panel", "Background.Color");
    // Present but empty, which the fixer leaves alone: it fills in a parent when the value is
    // absent. MacrotypeUId behaves differently, as an empty one is filled when the factory copies
    // a template.
    emptyParent->GatewayItem().SetParentControlUId("");
    fixer.FixEmptyValues(panel.get(), *emptyParent);
    EXPECT_EQ(emptyParent->GatewayItem().ParentControlUId(), "") << "empty is not absent";

    auto widgetLevel = Gateway("", "General.Hidden");
    // A null control stands for the widget itself, so the macrotype is the one of
    // ControlType::Widget.
    fixer.FixEmptyValues(nullptr, *widgetLevel);
    EXPECT_EQ(widgetLevel->GatewayItem().MacrotypeUId(), MacrotypeUid(ControlType::Widget));

    engine::LogCapture capture;
    // NewControl, unlike Build, gives a control whose macrotype isn't found here. The fixer then
    // logs both messages and returns normally instead of throwing.
    const auto stray = ModelTest::NewControl("stray");
    auto unknown = Gateway("stray", "Text.Text");
    fixer.FixEmptyValues(stray.get(), *unknown);
    EXPECT_TRUE(ModelTest::Logged(capture, "ControlMacrotype not found for control stray"));
    EXPECT_TRUE(ModelTest::Logged(capture, "Control Macrotype UID is empty, fail to fix "));
}

TEST_F(GatewayFixingTest, LoadedAttributesTakeTheirGatewayUidAndValue)
{
    const PVA::Network::GatewayParamAssigner assigner;
    const auto label = Build(ControlType::Label, "label");
    const auto text = Attribute(*label, "Text.Text");
    const auto color = Attribute(*label, "Text.Color");
    const auto record = [&](const std::string& gatewayUid, const std::string& controlUid, const std::string& uid, const std::string& type) {
        PluginsTest::Record r(gatewayUid, "w1", controlUid);
        // The name "x" identifies no attribute, so a match has to come from the control uid and
        // the control parameter uid.
        r.Output("x");
        r.values.IControlParamUId = uid;
        r.values.IParamValue = "from desktop";
        r.values.IParamType = type;
        return NetworkCore::GatewayParamItem(r.values);
    };
    // The type decides the outcome: the "string" record hands over both its uid and its value,
    // while the "string[]" record leaves the colour without even a uid.
    const std::vector gateways{record("gText", "label", ControlParamUid(ControlType::Label, "Text.Text"), "string"),
                               record("gColor", "label", ControlParamUid(ControlType::Label, "Text.Color"), "string[]")};
    const PVA::Network::GatewayParamIndex index(gateways);
    assigner.AssignControlGatewayUidAndDefaultValueToAttribute(*label, *text, manager.GetPropertyData(*text), index);
    assigner.AssignControlGatewayUidAndDefaultValueToAttribute(*label, *color, manager.GetPropertyData(*color), index);
    EXPECT_EQ(text->GatewayUid(), "gText");
    EXPECT_EQ(text->GetValue()->Value.ToString(), "from desktop");
    EXPECT_EQ(color->GatewayUid(), "") << "a dynamic-data gateway gives no default";

    const auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    widget->SetUid("w1");
    manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
    std::shared_ptr<PVA::Core::Models::IAttribute> hidden;
    for (const auto& property : widget->Properties()) {
        // Keeps the first hit: once hidden is set, later properties are not asked.
        hidden = hidden ? hidden : property->GetAttribute(AttributeType::Hidden);
    }
    ASSERT_NE(hidden, nullptr);
    // The same "string[]" type that made the label's colour be skipped doesn't stop a widget-level
    // gateway, which is addressed by an empty control uid and the pseudo uid "a00e3802".
    const std::vector widgetGateways{record("gHidden", "", "a00e3802", "string[]")};
    assigner.AssignWidgetGatewayUidAndDefaultValueToAttribute(*widget, *hidden, manager.GetPropertyData(*hidden), PVA::Network::GatewayParamIndex(widgetGateways));
    EXPECT_EQ(hidden->GatewayUid(), "gHidden") << "widget gateways of array type are assigned";
}

TEST_F(GatewayFixingTest, ExternalAndInitialisedGatewaysOfAControl)
{
    PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
    const auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    widget->SetUid("w1");
    const auto label = Build(ControlType::Label, "label");
    label->SetParentWidget(widget);
    const PVA::Network::GatewayParamValidator validator;
    const PVA::Network::GatewayParamItemWrapperValidator wrappers{validator};
    const auto text = Attribute(*label, "Text.Text");
    EXPECT_FALSE(wrappers.HasExternalGateways(*label, *text->GetProperty(), *text));
    auto gateway = Gateway("label", "Text.Text");
    // The collection shares this object, so setting IsInitialized on it later is seen by the
    // validator's lookup.
    PVA::Network::GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
    EXPECT_TRUE(wrappers.HasExternalGateways(*label, *text->GetProperty(), *text));
    EXPECT_FALSE(PVA::Network::GatewayParamItemWrapperValidator::IsGatewayInitialized(label.get()));
    gateway->IsInitialized = true;
    EXPECT_TRUE(PVA::Network::GatewayParamItemWrapperValidator::IsGatewayInitialized(label.get()));
    // The stored gateway belongs to the label; asking for the widget doesn't count the gateways of
    // its controls.
    EXPECT_FALSE(PVA::Network::GatewayParamItemWrapperValidator::IsGatewayInitialized(widget.get())) << "no widget-level gateway";
    PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
}

// The decoders hand every gateway they read to the clearer: what the desktop sent arrives
// unchanged, an array value included, whether the clearer is given the record or its wrapper.
TEST(GatewayParamItemWrapperClearer, EveryDecodedGatewayKeepsWhatTheDesktopSent)
{
    struct Case {
        const char* name;
        // Optional, because an absent value must stay absent and not turn into empty text.
        std::optional<std::string> value;
        const char* type;
    };
    const std::vector<Case> cases{
        {"an array of texts", R"(["on","off"])", "Array"},
        {"an empty array", "[]", "Array"},
        {"a text", "Kind of Blue", "String"},
        {"no value", std::nullopt, "String"},
    };
    const PVA::Network::GatewayParamItemWrapperClearer clearer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginsTest::Record record("g1", "w1", "c1");
        record.Output("Param");
        record.values.OParamValue = c.value;
        record.values.OParamType = c.type;
        // Taken before the clearer runs. Comparing the whole serialised record catches a change in
        // other fields too, not just in the value.
        const auto sent = NetworkCore::GatewayParamItem::Serialize(NetworkCore::GatewayParamItem(record.values)).SerializeAsString();
        const NetworkCore::GatewayParamItem item(record.values);
        clearer.ClearGatewayValueForExternalArrayType(item);
        EXPECT_EQ(NetworkCore::GatewayParamItem::Serialize(item).SerializeAsString(), sent);
        // Wrapped from the record's own values, so the wrapper overload doesn't work on the item
        // checked above.
        const auto gateway = record.Wrap();
        clearer.ClearGatewayValueForExternalArrayType(*gateway);
        EXPECT_EQ(NetworkCore::GatewayParamItem::Serialize(gateway->GatewayItem()).SerializeAsString(), sent);
        EXPECT_EQ(gateway->GatewayItem().OParamValue(), c.value);
    }
}

} // namespace
