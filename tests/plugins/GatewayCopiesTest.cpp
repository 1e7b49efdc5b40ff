// Copies of gateways for other controls and menu items, and temporary gateways made saveable.
#include "PluginsTestKit.h"

#include "model/widgets/WidgetModel.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/GatewayCloner.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamItemWrapperFixer.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;
using PVA::Network::GatewayParamItemWrapperFactory;

// Fixture with a small tree: widget "w1" holding a label and a button. LabelText and ButtonTap
// name the same uids in their records, so renaming one here means renaming it there too.
class GatewayCopiesTest : public PluginsTest::ShippedControlsTest {
protected:
    GatewayCopiesTest()
    {
        widget->SetUid("w1");
        label->SetParentWidget(widget);
        button->SetParentWidget(widget);
        widget->SetChildren({label, button});
    }

    // An Output gateway of the label's text (the plugin feeds it): in code "PVA".
    static PluginsTest::Record LabelText(const std::string& gatewayUid)
    {
        // Returned unwrapped so that a test can still change single values before Wrap, as
        // ExternalDefaults does with the out code.
        PluginsTest::Record record(gatewayUid, "w1", "label");
        record.Output("Text.Text");
        // The control owns the input side of this record and the plugin the output side; two
        // different uids let a test tell which side was renewed or cleared.
        record.values.IParamUId = "side-in";
        record.values.OParamUId = "plugin-param";
        record.values.IControlParamUId = "p0500007";
        // Differs from the label's macrotype default "Label", so ExternalDefaults can tell the two
        // sources apart.
        record.values.IParamValue = "shown";
        return record;
    }

    // An Input gateway of the button's tap (the tap runs the plugin): out code "PVA".
    PluginsTest::Record ButtonTap(const std::string& gatewayUid, const std::string& value) const
    {
        PluginsTest::Record record(gatewayUid, "w1", "button");
        record.Input("Action.Tap");
        // Sides are swapped against LabelText: here the plugin owns the input uid, and the control
        // the output uid, value and control parameter.
        record.values.IParamUId = "plugin-param";
        record.values.OParamUId = "side-out";
        record.values.OControlParamUId = ControlParamUid(ControlType::Button, "Action.Tap");
        record.values.OParamValue = value;
        return record;
    }

    // Declared first, so it is constructed before the members below and destroyed after them. The
    // tests here fill the static GatewayParamItemWrapperCollection and don't clear it themselves.
    PluginsTest::StoreGuard store;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> label = Build(ControlType::Label, "label");
    std::shared_ptr<PVA::Core::Models::ControlModel> button = Build(ControlType::Button, "button");
    // Members are initialised in declaration order: factory takes valuesFixer and fixer takes
    // values, so each must stay below the one it is given.
    PVA::Network::EmptyGatewayParamItemWrapperValuesFixer valuesFixer{manager};
    GatewayParamItemWrapperFactory factory{valuesFixer};
    PVA::Network::GatewayParamItemWrapperValueDistributor values{manager};
    PVA::Network::GatewayParamItemWrapperFixer fixer{values};
};

TEST_F(GatewayCopiesTest, CopiesRenewTheControlSideOnly)
{
    const auto original = LabelText("g1").Wrap();
    const auto copy = GatewayParamItemWrapperFactory::GenerateNewParam("w2", "label2", *original);
    const auto& record = copy->GatewayItem();
    EXPECT_NE(record.GatewayUId(), original->GatewayItem().GatewayUId());
    EXPECT_TRUE(record.GatewayUId()->starts_with("tmp"));
    EXPECT_TRUE(record.IParamUId()->starts_with("tmp")) << "the control side";
    EXPECT_EQ(record.OParamUId(), "plugin-param") << "the plugin side stays";
    EXPECT_EQ(record.WidgetUId(), "w2");
    EXPECT_EQ(record.IControlParamUId(), "p0500007");
    EXPECT_EQ(original->GatewayItem().IParamUId(), "side-in") << "the template is not changed";

    // The two-argument overload rekeys instead of renewing: the gateway uid "g1" survives, and the
    // given control parameter uid goes to both sides, though the control owns just the input one.
    const auto rekeyed = GatewayParamItemWrapperFactory::GenerateNewParam("cm040002_ac", *original);
    EXPECT_EQ(rekeyed->GatewayItem().GatewayUId(), "g1");
    EXPECT_EQ(rekeyed->GatewayItem().IControlParamUId(), "cm040002_ac");
    EXPECT_EQ(rekeyed->GatewayItem().OControlParamUId(), "cm040002_ac");
}

TEST_F(GatewayCopiesTest, ATemplateCopyReplacesTheControlsGatewayOfTheSameAttribute)
{
    const auto stored = ButtonTap("old", "").Wrap();
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", stored);
    auto preset = ButtonTap("preset", "");
    // Emptied so that the last check can see it filled in from the button's macrotype.
    preset.values.MacrotypeUId = "";
    const auto copy = factory.GenerateNewParam(*widget, *button, *preset.Wrap());
    // at() throws for a missing key, so the "w1" entry has to remain with an empty list. The copy
    // is not in it either: GenerateNewParam returns it without storing it there.
    EXPECT_TRUE(GatewayParamItemWrapperCollection::GatewayParams().at("w1").empty());
    ASSERT_EQ(GatewayParamItemWrapperCollection::GatewayParamsToRemove().at("w1").size(), 1u) << "its deletion is queued";
    EXPECT_EQ(copy->GatewayItem().ControlUId(), "button");
    EXPECT_EQ(copy->GatewayItem().MacrotypeUId(), MacrotypeUid(ControlType::Button)) << "empty values filled";
}

TEST_F(GatewayCopiesTest, TemporaryGatewaysGoOutWithoutTheirTemporaryUids)
{
    const auto text = LabelText("tmp1").Wrap();
    const auto fixedText = fixer.FixTmpGatewayBeforeSave(text, *widget);
    ASSERT_NE(fixedText, text);
    EXPECT_EQ(fixedText->GatewayItem().GatewayUId(), "");
    // Cleared because of its side, not its spelling: "side-in" has no "tmp" prefix.
    EXPECT_EQ(fixedText->GatewayItem().IParamUId(), "") << "the control side of an Output gateway";
    EXPECT_EQ(fixedText->GatewayItem().OParamUId(), "plugin-param");
    EXPECT_TRUE(fixedText->IsDirty());

    const auto tapAtDefault = ButtonTap("tmp2", "").Wrap();
    // The name "Action.Tap" yields an ActionType and leaves AttributeType at None, so the test
    // sets Action itself.
    tapAtDefault->AttributeType = AttributeType::Action;
    const auto fixedTap = fixer.FixTmpGatewayBeforeSave(tapAtDefault, *widget);
    EXPECT_EQ(fixedTap->GatewayItem().GatewayUId(), "");
    EXPECT_EQ(fixedTap->GatewayItem().OParamUId(), "");

    // Unlike the tap before it, this one carries a value, "run"; the same pointer comes back, uid
    // "tmp3" included.
    const auto tapSet = ButtonTap("tmp3", "run").Wrap();
    tapSet->AttributeType = AttributeType::Action;
    EXPECT_EQ(fixer.FixTmpGatewayBeforeSave(tapSet, *widget), tapSet) << "an action set away from its default stays as it is";
    const auto saved = LabelText("real").Wrap();
    EXPECT_EQ(fixer.FixTmpGatewayBeforeSave(saved, *widget), saved);
}

TEST_F(GatewayCopiesTest, ExternalDefaults)
{
    auto local = LabelText("g1");
    local.values.GatewayServiceOutCode = "DMY";
    // With out code "DMY" the record's own value wins; the two gateways below ignore their
    // "shown".
    EXPECT_EQ(values.GetExternalGatewayDefaultValue(*local.Wrap(), label.get()), "shown");
    auto array = LabelText("g2");
    array.values.OParamType = "string[]";
    array.values.IParamType = "string[]";
    EXPECT_EQ(values.GetExternalGatewayDefaultValue(*array.Wrap(), label.get()), "[]");
    EXPECT_EQ(values.GetExternalGatewayDefaultValue(*LabelText("g3").Wrap(), label.get()), "Label") << "the macrotype default";
}

TEST_F(GatewayCopiesTest, DuplicatesAndPastesCopyOnlyRouteBearingGateways)
{
    const auto external = LabelText("g1").Wrap();
    auto localRecord = LabelText("g2");
    localRecord.values.GatewayServiceOutCode = "DMY";
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", external);
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", localRecord.Wrap());
    const PVA::Services::GatewayCloner cloner;

    const auto copy = std::make_shared<PVA::Core::Models::WidgetModel>();
    // The copy gets a uid but no children, so the control uid checked below comes from the source
    // record, not from a lookup in the copy.
    copy->SetUid("w2");
    cloner.CloneWidgetRemoteGateways(*widget, *copy);
    const auto& copied = GatewayParamItemWrapperCollection::GatewayParams().at("w2");
    ASSERT_EQ(copied.size(), 1u) << "local gateways are not copied";
    EXPECT_TRUE(copied.front()->GatewayItem().GatewayUId()->starts_with("tmp"));
    EXPECT_EQ(copied.front()->GatewayItem().WidgetUId(), "w2");
    EXPECT_EQ(copied.front()->GatewayItem().ControlUId(), "label") << "the copy's controls keep their uids";

    const auto pasted = Build(ControlType::Label, "pasted");
    pasted->SetParentWidget(widget);
    // Each pair is the new control first and its source second. Both live in "w1", so the result
    // is found under the same widget key, and the label's "DMY" gateway is again left out.
    cloner.CloneAllGatewaysFromJob({{pasted, label}}, true);
    const auto onPasted = PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "pasted");
    ASSERT_EQ(onPasted.size(), 1u);
    EXPECT_EQ(onPasted.front()->EntityLifetimeState(), PVA::Core::Models::EntityLifetimeState::TemporaryCloned);
}

} // namespace
