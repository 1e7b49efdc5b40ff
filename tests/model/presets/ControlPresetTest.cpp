/*
 * Checks how a ControlPreset tree is made from stored records, a preset widget and the loaded
 * macrotype catalogue. ControlPreset::Create takes over the record's placement and attributes,
 * creates the children, and fills attributes from gateways and macrotype defaults. The tests shape
 * a record, call Create and look at the preset, often through FindAttribute. Tests that depend on
 * macrotypes load the catalogue first, because the created preset already shows the resolved
 * values. Cloning and the transfer of orientation placements are covered last.
 */
#include "model/presets/PresetTestKit.h"

#include "engine/log/LogCapture.h"
#include "model/ModelTestKit.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/values/ActionAttributeValue.h"
#include "plugins/UiVersionService.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace PresetTest;
using ModelTest::Logged;

namespace {

// Returns the first match, or null when the preset has no property list or nothing matches. If
// several properties have the same type, the search goes on through them. The pointer refers into
// the list held by the preset, so it must not outlive that list.
const ControlPresetAttribute* FindAttribute(const ControlPreset& preset, PropertyType property, AttributeType attribute)
{
    if (!preset.Properties()) {
        return nullptr;
    }
    for (const auto& each : *preset.Properties()) {
        if (each.PropertyType == property) {
            for (const auto& value : each.Attributes) {
                if (value.AttributeType == attribute) {
                    return &value;
                }
            }
        }
    }
    return nullptr;
}

// Counts log lines, so a line that contains the text twice still counts once.
int CountLines(const engine::LogCapture& log, const std::string& text)
{
    const auto texts = log.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& line) { return line.find(text) != std::string::npos; }));
}

class ControlPresetTest : public ::testing::Test {
protected:
    Catalogue catalogue;
};

} // namespace

TEST_F(ControlPresetTest, BuildsFromTheRecords)
{
    auto record = Record("", ControlType::Button, 7);
    record.Position = {2, 3};
    record.OuterSize = {4, 1};
    record.GridProps.emplace();
    // Slot 0 is landscape and slot 1 portrait. The null leaves landscape at its default, while
    // portrait gets 2 by 2.
    record.GridProps->push_back(nullptr);
    auto portrait = std::make_shared<ControlPositionData>(ControlType::Button);
    portrait->SetOuterSize({2, 2});
    record.GridProps->push_back(portrait);
    record.Parameters.emplace();
    record.Parameters->PreviewImage = "preview";
    record = WithAttribute(record, PropertyType::Text, AttributeType::Text, "caption");

    const auto preset = ControlPreset::Create(record, PresetWidget("pw"), nullptr);
    // The record has no uid, so the preset makes one, checked here only by its form: eight
    // lowercase hex digits.
    EXPECT_EQ(preset->PresetUid().size(), 8u);
    EXPECT_EQ(preset->PresetUid().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(preset->Name(), "");
    EXPECT_EQ(preset->Description(), "");
    EXPECT_EQ(preset->PresetUiVersion(), 7u);
    EXPECT_TRUE(preset->IsInstantiatable());
    EXPECT_FALSE(preset->IsEditable());
    EXPECT_EQ(preset->ControlGroup(), ControlGroup::Button);
    EXPECT_EQ(preset->Position(), engine::Vector2(2, 3));
    EXPECT_EQ(preset->OuterSize(), GSize(4, 1));
    EXPECT_EQ(preset->Previev(), "preview");
    EXPECT_EQ(preset->OrientationProperties()->P()->OuterSize, GSize(2, 2));
    EXPECT_TRUE(preset->OrientationProperties()->IsDataDefault(PVA::Core::States::ApplicationOrientation::L));
    EXPECT_EQ(preset->TopParent(), preset);
    ASSERT_NE(FindAttribute(*preset, PropertyType::Text, AttributeType::Text), nullptr);
    EXPECT_EQ(FindAttribute(*preset, PropertyType::Text, AttributeType::Text)->AttributeValue.ToString(), "caption");
    // The text names the preset widget's uid, pw, and not the uid of the control.
    EXPECT_EQ(preset->ToString(), "PresetUid: pw; Version: 3");

    const auto named = ControlPreset::Create(Record("c1", ControlType::Label), PresetWidget("pw2", 0, "Fav"), nullptr);
    EXPECT_EQ(named->PresetUid(), "c1");
    EXPECT_EQ(named->Name(), "Fav");
    EXPECT_EQ(named->Description(), "about Fav");
    // Without attributes in the record and with no macrotype loaded, the list is null, not empty.
    EXPECT_EQ(named->Properties(), nullptr);
}

TEST_F(ControlPresetTest, UiVersionFallsBackToTheParentsThenTheDefaultOnce)
{
    // Only the leading number serves as the default version: 12.1.7 gives 12.
    PVA::Network::UiVersionService::SetAppVersion("12.1.7");
    auto withVersion = Record("top", ControlType::Panel, 5);
    withVersion.Children.emplace();
    withVersion.Children->push_back(Record("child", ControlType::Button, 0));
    const auto top = ControlPreset::Create(withVersion, PresetWidget("pw"), nullptr);
    ASSERT_EQ(top->GetChildrenCount(), 1);
    const auto child = top->Children()[0];
    // The child's own 0 counts as no version, so it takes 5 from its parent.
    EXPECT_EQ(child->PresetUiVersion(), 5u);
    EXPECT_EQ(child->Parent(), top);
    EXPECT_EQ(child->TopParent(), top);

    auto without = Record("top", ControlType::Panel, 0);
    without.Children.emplace();
    without.Children->push_back(Record("child", ControlType::Button, 0));
    const auto bare = ControlPreset::Create(without, PresetWidget("pw"), nullptr);
    // The capture starts after Create, so the count covers just the call below. That call finds no
    // version on the child or its parent, yet leaves a single line.
    engine::LogCapture log;
    EXPECT_EQ(bare->Children()[0]->GetPresetUiVersion(), 12u);
    EXPECT_EQ(CountLines(log, "ControlPreset.GetPresetUiVersion: No valid PresetUiVersion found for PresetUid: pw; Version: 3"), 1);
    // The app version is static and is cleared for the tests that follow.
    PVA::Network::UiVersionService::SetAppVersion("");
}

TEST_F(ControlPresetTest, GatewaysFillTheirTemplateAttributes)
{
    // Found by control-param uid at the preset's version "0"; a Label, so the Checkbox is not completed.
    catalogue.Load(R"([{"Uid":"m","UIVersionPVA":"0","controlTypePva":"Label","properties":[
        {"ControlParamName":"Text.Text","ControlParamUID":"p-text"},
        {"ControlParamName":"Action.Tap","ControlParamUID":"p-tap"},
        {"ControlParamName":"Text.Text","ControlParamUID":"30387e25"}]}])");

    auto record = WithAttribute(Record("box", ControlType::Checkbox), PropertyType::Text, AttributeType::Text, "old");
    // Attributes are added in the order Text, Action, so index 1 below is the action property. Its
    // value is swapped for a Tap action holding x.
    record = WithAttribute(record, PropertyType::Action, AttributeType::Action, "");
    (*record.Properties)[1].Attributes[0].AttributeValue = std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue("x"));
    auto widget = PresetWidget("pw");
    // The first two gateways name this control and a known param uid. The third names another
    // control, so its text must not show up. The fourth has a param uid that the catalogue lacks,
    // and the log line checked below reports such a gateway.
    widget->AddGatewayParam(Gateway("box", "p-text", "Text.Text", "from plugin"));
    widget->AddGatewayParam(Gateway("box", "p-tap", "Action.Tap", "pressed"));
    widget->AddGatewayParam(Gateway("other", "p-text", "Text.Text", "not mine"));
    widget->AddGatewayParam(Gateway("box", "p-none", "Missing.Text", "lost"));
    engine::LogCapture log;

    const auto preset = ControlPreset::Create(record, widget, nullptr);
    const auto* textAttribute = FindAttribute(*preset, PropertyType::Text, AttributeType::Text);
    EXPECT_EQ(textAttribute->AttributeValue.ToString(), "from plugin");
    EXPECT_EQ(textAttribute->GatewayUid, "g-p-text");
    const auto* action = FindAttribute(*preset, PropertyType::Action, AttributeType::Action);
    // The action type survives, but the value's text is empty: neither x nor pressed appears in
    // it.
    EXPECT_EQ(action->ActionType, ActionType::Tap);
    EXPECT_EQ(action->AttributeValue.ToString(), "");
    EXPECT_TRUE(Logged(log, "Cannot find control macrotype for gateway - GatewayParamItem: { "));

    // The scroll switch of a gateway never reaches the template.
    auto scrollWidget = PresetWidget("pw2");
    // Each gateway has one mark that keeps it out, the first its name and the second its param
    // uid. The catalogue maps both uids to Text.Text, so without that rule the text would change.
    // The value old also shows that the earlier Create did not write into the reused record.
    scrollWidget->AddGatewayParam(Gateway("box", "p-text", "Scroll.Enabled", "1"));
    scrollWidget->AddGatewayParam(Gateway("box", "30387e25", "Text.Text", "2"));
    const auto untouched = ControlPreset::Create(record, scrollWidget, nullptr);
    EXPECT_EQ(FindAttribute(*untouched, PropertyType::Text, AttributeType::Text)->AttributeValue.ToString(), "old");
}

TEST_F(ControlPresetTest, ChildrenTakeTheirStructureEntries)
{
    // The panel's second slot is the Button's; its override replaces the Button macrotype's default.
    catalogue.Load(R"([
      {"Uid":"m-panel","UIVersionPVA":"1","controlTypePva":"Panel","properties":[],"children":[
        {"Uid":"s-label","macrotypeUid":"m-label","controlTypePva":"Label"},
        {"Uid":"s-button","macrotypeUid":"m-button","controlTypePva":"Button",
         "overrideProperties":[{"ControlParamUID":"o1","defaultValue":"from slot"}]}]},
      {"Uid":"m-button","UIVersionPVA":"1","controlTypePva":"Button","properties":[
        {"ControlParamName":"Text.Text","ControlParamUID":"o1","defaultValue":"from button"}]},
      {"Uid":"m-label","UIVersionPVA":"1","controlTypePva":"Label","properties":[
        {"ControlParamName":"Text.Text","ControlParamUID":"l1","defaultValue":"from label"}]}
    ])");

    auto record = Record("panel", ControlType::Panel, 1);
    record.Children.emplace();
    // Slots are matched by control type, not position: the Button is the first child but takes the
    // second slot.
    record.Children->push_back(Record("b", ControlType::Button));
    record.Children->push_back(Record("s", ControlType::Slider));
    const auto preset = ControlPreset::Create(record, PresetWidget("pw"), nullptr);

    ASSERT_EQ(preset->Children().size(), 2u);
    ASSERT_NE(preset->Properties(), nullptr);
    // The panel's macrotype has no properties, which gives an empty list; the Slider has no slot
    // and gets null.
    EXPECT_TRUE(preset->Properties()->empty());
    const auto* caption = FindAttribute(*preset->Children()[0], PropertyType::Text, AttributeType::Text);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->AttributeValue.ToString(), "from slot");
    EXPECT_EQ(preset->Children()[1]->Properties(), nullptr);

    // A top preset of its own gets the macrotype's default.
    const auto alone = ControlPreset::Create(Record("b2", ControlType::Button, 1), PresetWidget("pw"), nullptr);
    const auto* own = FindAttribute(*alone, PropertyType::Text, AttributeType::Text);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->AttributeValue.ToString(), "from button");
}

TEST_F(ControlPresetTest, TheFirstChildWithACloneableAttributeDecides)
{
    auto record = Record("panel", ControlType::Panel, 1);
    record.Children.emplace();
    record.Children->push_back(Record("plain", ControlType::Button));
    record.Children->push_back(WithAttribute(Record("no", ControlType::Button), PropertyType::General, AttributeType::Cloneable, 0));
    record.Children->push_back(WithAttribute(Record("yes", ControlType::Button), PropertyType::General, AttributeType::Cloneable, 1));
    // The child without the attribute is passed over and the 0 decides, although a 1 follows.
    // After the swap the 1 is met first.
    EXPECT_FALSE(ControlPreset::Create(record, PresetWidget("pw"), nullptr)->HasCloneableChildren());
    std::swap((*record.Children)[1], (*record.Children)[2]);
    EXPECT_TRUE(ControlPreset::Create(record, PresetWidget("pw"), nullptr)->HasCloneableChildren());
}

TEST_F(ControlPresetTest, ClonesOwnTheirTreeButShareTheRecords)
{
    auto record = WithAttribute(Record("panel", ControlType::Panel, 1), PropertyType::Text, AttributeType::Text, "t");
    record.OuterSize = {3, 3};
    record.Children.emplace();
    record.Children->push_back(Record("b", ControlType::Button));
    const auto source = ControlPreset::Create(record, PresetWidget("pw"), nullptr);
    const auto clone = std::static_pointer_cast<ControlPreset>(source->Clone());

    // Size is a value of each preset, so the change stays in the clone.
    clone->SetOuterSize({9, 9});
    EXPECT_EQ(source->OuterSize(), GSize(3, 3));
    EXPECT_NE(clone->Children()[0], source->Children()[0]);
    EXPECT_EQ(clone->Children()[0]->PresetUid(), "b");
    // The cloned child is a new object but keeps source as its parent.
    EXPECT_EQ(clone->Children()[0]->Parent(), source);
    // These compare pointers: clone and source hold the same objects, so a change made through one
    // is seen through the other.
    EXPECT_EQ(clone->Properties(), source->Properties());
    EXPECT_EQ(clone->OrientationProperties(), source->OrientationProperties());
    EXPECT_EQ(clone->TopParent(), clone);
    EXPECT_EQ(source->GetControlForGateway("b"), source->Children()[0]);
    EXPECT_EQ(source->GetControlForGateway("zzz"), nullptr);
}

TEST_F(ControlPresetTest, PlacementOfTheCurrentOrientationSizesTheTree)
{
    auto record = Record("panel", ControlType::Panel, 1);
    record.GridProps.emplace();
    // The only entry goes into slot 0, landscape, so the expected 6 by 2 depends on landscape
    // being the current orientation.
    auto landscape = std::make_shared<ControlPositionData>(ControlType::Panel);
    landscape->SetOuterSize({6, 2});
    landscape->SetPosition({1, 2});
    record.GridProps->push_back(landscape);
    record.Children.emplace();
    record.Children->push_back(Record("b", ControlType::Button));
    record.Children->back().OuterSize = {1, 1};
    const auto preset = ControlPreset::Create(record, PresetWidget("pw"), nullptr);

    preset->SyncOrientationPropertiesFromPropertyToPreset();
    EXPECT_EQ(preset->OuterSize(), GSize(6, 2));
    EXPECT_EQ(preset->Position(), engine::Vector2(1, 2));
    EXPECT_EQ(preset->Children()[0]->OuterSize(), GSize(1, 1)); // its slot is default
}
