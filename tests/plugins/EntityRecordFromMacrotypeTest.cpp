// Presets, desktop entity records and widget records completed from macrotypes, checked as small
// dumps.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"

#include "link/info/WidgetInfo.h"
#include "foundation/utils/EnumText.h"
#include "model/presets/ControlPreset.h"
#include "model/values/ActionAttributeValue.h"

#include <sstream>

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::EnumText;
using PVA::Core::Models::PropertyType;
using PVA::Network::NetworkEntityModelAttribute;
using PVA::Network::NetworkEntityModelProperty;

constexpr const char* kCatalogue = R"([
  {"Uid":"wdg00009","UIVersionPVA":"9","controlTypePva":"Widget","properties":[
    {"ControlParamName":"General.Hidden","ControlParamUID":"a00e3802","defaultValue":"false"},
    {"ControlParamName":"Text.BestFit","ControlParamUID":"w0000002","defaultValue":"x"},
    {"ControlParamName":"Icon.Color","ControlParamUID":"a00e3744","defaultValue":"#FF0000"}]},
  {"Uid":"btn00012","UIVersionPVA":"12","controlTypePva":"Button","isCompound":true,"disableInnerSizeConstraints":true,"properties":[
    {"ControlParamName":"Action.Tap","ControlParamUID":"b0000001","defaultValue":"tap","isEditable":true},
    {"ControlParamName":"Action.LongTap","ControlParamUID":"b0000002","defaultValue":"long"},
    {"ControlParamName":"Image.ImageSource","ControlParamUID":"b0000003","defaultValue":"icon.png"},
    {"ControlParamName":"Text.BestFit","ControlParamUID":"b0000004","defaultValue":"x"},
    {"ControlParamName":"Value.Text.Color","isSubProperty":true,"ControlParamUID":"b0000005","defaultValue":"#000000"},
    {"ControlParamName":"Border.Text.Color","isSubProperty":true,"ControlParamUID":"b0000006","defaultValue":"#111111"},
    {"ControlParamName":"Value.RangeValue","ControlParamUID":"b0000007","defaultValue":"[0,10]"},
    {"ControlParamName":"General.Enabled","ControlParamUID":"b0000008","defaultValue":"1"}]}
])";

std::string Dump(const std::vector<NetworkEntityModelProperty>& properties, const std::string& indent = "")
{
    std::ostringstream out;
    for (const auto& property : properties) {
        out << indent << EnumText(property.PropertyType);
        if (property.ParentProperty != PropertyType::None) {
            out << " (in " << EnumText(property.ParentProperty) << ")";
        }
        out << ":";
        for (const auto& attribute : property.Attributes) {
            out << " " << EnumText(attribute.AttributeType);
            if (const auto action = std::dynamic_pointer_cast<PVA::Core::Models::ActionAttributeValue>(attribute.AttributeValue)) {
                out << "." << EnumText(action->ActionType);
            }
            out << "=" << (attribute.AttributeValue ? attribute.AttributeValue->Value.ToString() : "<none>")
                << (attribute.IsEditable ? "*" : "");
        }
        out << "\n";
        if (!property.SubProperties.empty()) {
            out << Dump(property.SubProperties, indent + "  ");
        }
    }
    return out.str();
}

std::string Dump(const PVA::Core::Models::IControlModelPreset::PropertyList& properties)
{
    std::ostringstream out;
    for (const auto& property : properties) {
        out << EnumText(property.PropertyType);
        if (property.IsSubProperty) {
            out << " (in " << EnumText(property.ParentPropertyType) << ")";
        }
        out << ":";
        for (const auto& attribute : property.Attributes) {
            out << " " << EnumText(attribute.AttributeType);
            if (attribute.ActionType != ActionType::None) {
                out << "." << EnumText(attribute.ActionType);
            }
            out << "=" << attribute.AttributeValue.ToString() << (attribute.IsEditable ? "*" : "");
        }
        out << "\n";
    }
    return out.str();
}

class EntityRecordFromMacrotypeTest : public PluginsTest::CatalogueTest {
protected:
    EntityRecordFromMacrotypeTest() { manager.Parser().ParseAndStore(kCatalogue); }

    static NetworkEntityModelAttribute Action(ActionType type, std::string value)
    {
        NetworkEntityModelAttribute attribute;
        attribute.AttributeType = AttributeType::Action;
        attribute.AttributeValue = std::make_shared<PVA::Core::Models::ActionAttributeValue>(type, std::move(value));
        return attribute;
    }
};

// Also: BestFit entries never reach a record, a sub-property without its parent leaves no trace,
// and a stored LongTap is found even when it is not the first action.
TEST_F(EntityRecordFromMacrotypeTest, RecordKeepsItsValuesAndGainsTheMacrotypeDefaults)
{
    PVA::Network::NetworkEntityModel record;
    record.ControlType = ControlType::Button;
    record.PresetUidVersion = 12;
    NetworkEntityModelProperty action;
    action.PropertyType = PropertyType::Action;
    action.Attributes = {Action(ActionType::Tap, "own tap"), Action(ActionType::LongTap, "mine")};
    NetworkEntityModelProperty image;
    image.PropertyType = PropertyType::Image;
    image.Attributes.push_back({});
    image.Attributes.back().AttributeType = AttributeType::ImageSource;
    image.Attributes.back().AttributeValue = std::make_shared<PVA::Core::Models::AttributeValue>(std::string());
    NetworkEntityModelProperty stray;
    stray.PropertyType = PropertyType::Grid;
    record.Properties = std::vector{action, image, stray};

    // Attribute records start editable; an override changes the range default and its editability.
    PVA::Core::Services::ControlPropertyMacrotypeData rangeOverride;
    rangeOverride.ControlParamUID = "b0000007";
    rangeOverride.defaultValue = std::string("[1,2]");
    rangeOverride.isEditable = true;
    const std::vector overrides{rangeOverride};
    manager.InitializeNetworkEntityPropsFromMacrotype(record, &overrides, nullptr);

    EXPECT_EQ(Dump(*record.Properties), "Action: Action.Tap=own tap* Action.LongTap=mine*\n"
                                        "Image: ImageSource=icon.png*\n"
                                        "Value: RangeValue=[1, 2]*\n"
                                        "  Text (in Value): Color=#000000\n"
                                        "General: Enabled=True\n");
    EXPECT_TRUE(record.IsCompound);
    EXPECT_TRUE(record.DisableInnerSizeConstraints);
}

// Also: a property the macrotype does not list is dropped, an override without a default changes
// only editability, and two parents' sub-properties of one type stay apart.
TEST_F(EntityRecordFromMacrotypeTest, PresetKeepsItsAttributesAndGainsTheMacrotypeDefaults)
{
    PVA::Network::NetworkEntityModel record;
    record.ControlType = ControlType::Button;
    record.PresetUidVersion = 12;
    const auto preset = PVA::Core::Models::ControlPreset::Create(record, nullptr, nullptr);
    PVA::Core::Models::ControlPresetProperty action;
    action.PropertyType = PropertyType::Action;
    action.Attributes.emplace_back();
    action.Attributes.back().AttributeType = AttributeType::Action;
    action.Attributes.back().SetAttributeValueFromNetwork(AttributeType::Action, ActionType::Tap, std::string("own tap"), std::nullopt);
    PVA::Core::Models::ControlPresetProperty stray;
    stray.PropertyType = PropertyType::Grid;
    stray.Attributes.emplace_back();
    preset->SetProperties(std::make_shared<PVA::Core::Models::IControlModelPreset::PropertyList>(
        PVA::Core::Models::IControlModelPreset::PropertyList{action, stray}));

    PVA::Core::Services::ControlPropertyMacrotypeData rangeOverride;
    rangeOverride.ControlParamUID = "b0000007";
    rangeOverride.isEditable = true;
    PVA::Core::Services::ControlPropertyMacrotypeData enabledOverride;
    enabledOverride.ControlParamUID = "b0000008";
    enabledOverride.defaultValue = std::string("0");
    const std::vector overrides{rangeOverride, enabledOverride};
    manager.InitializePresetPropsFromMacrotype(*preset, &overrides);

    ASSERT_TRUE(preset->Properties());
    EXPECT_EQ(Dump(*preset->Properties()), "Action: Action.Tap=own tap Action.LongTap=\n"
                                           "Image: ImageSource=icon.png\n"
                                           "Text (in Value): Color=RGBA(0.000, 0.000, 0.000, 1.000)\n"
                                           "Text (in Border): Color=RGBA(0.067, 0.067, 0.067, 1.000)\n"
                                           "Value: RangeValue=[0, 10]*\n"
                                           "General: Enabled=False\n");
    EXPECT_TRUE(preset->IsCompound());

    // Without a macrotype for its type the preset is left as it is.
    preset->SetControlType(ControlType::Slider);
    preset->SetProperties(nullptr);
    manager.InitializePresetPropsFromMacrotype(*preset, nullptr);
    EXPECT_FALSE(preset->Properties());
}

TEST_F(EntityRecordFromMacrotypeTest, PresetGroupFromTheWidgetNameElseFromTheControlType)
{
    const NetworkCore::WidgetInfo favourites(9, "w1", "Favourites", "1", "", "", "", 0.f, "", {}, "");
    EXPECT_EQ(manager.GetPresetControlGroup(&favourites, ControlType::Checkbox), PVA::Core::Models::ControlGroup::Favourites);
    const NetworkCore::WidgetInfo other(9, "w1", "no such group", "1", "", "", "", 0.f, "", {}, "");
    EXPECT_EQ(manager.GetPresetControlGroup(&other, ControlType::Checkbox), PVA::Core::Models::ControlGroup::Button);
}

TEST_F(EntityRecordFromMacrotypeTest, AMissingMacrotypeLogsAndLeavesTheRecord)
{
    PVA::Network::NetworkEntityModel record;
    record.ControlType = ControlType::Slider;
    record.PresetUidVersion = 12;
    engine::LogCapture capture;
    manager.InitializeNetworkEntityPropsFromMacrotype(record, nullptr, nullptr);
    EXPECT_FALSE(record.Properties);
    EXPECT_TRUE(ModelTest::Logged(capture, "Macrotype not found for Slider v.12"));
}

TEST_F(EntityRecordFromMacrotypeTest, WidgetRecordListsEveryEntryAndItsSortingOrder)
{
    const NetworkCore::WidgetInfo info(9, "w1", "name", "1", "", "", "", 3.5f, "", {}, "");
    EXPECT_EQ(Dump(manager.GetWidgetPropsFromMacrotype(&info)), "General: Hidden=False* SortingOrder=3.5*\n"
                                                                "Text: BestFit=x*\n"
                                                                "Icon: Color=#FF0000*\n");
    PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
    PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    EXPECT_TRUE(manager.GetWidgetPropsFromMacrotype(&info).empty());
}

} // namespace
