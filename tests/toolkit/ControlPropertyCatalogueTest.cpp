/*
 * Checks how the property catalogue turns its settings into tabs, edit modes, descriptions and
 * value texts for a given control. Three small catalogues, for properties, attributes and boolean
 * values, are written out by hand, each entry there to trigger a particular rule. The tests build
 * controls of various types, query the settings object made from those catalogues and compare the
 * texts and commands that come back. The expected results depend on the order of the catalogue
 * entries, so a change to an entry has to be traced through the tests.
 */
#include "engine/scene/SvgIcon.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ControlPropertyCatalogueTest {
namespace {

using PVA::GUI::AttributeEditMode;
using PVA::GUI::ControlPropertyUiSettings;
using WidgetTest::ActionType;
using WidgetTest::AttributeType;
using WidgetTest::ControlType;
using WidgetTest::PropertyType;

// One empty icon shared by the entries. The tests never look at its content; what counts is
// whether an entry has an icon or null.
const auto Icon = std::make_shared<const engine::SvgIcon>();

// Each item gets the same command name and no command value; the value is filled in when the tabs
// are made, which the tests check.
PVA::GUI::PropertySettingItem Property(PropertyType type, std::string text, bool hidden = false)
{
    PVA::GUI::PropertySettingItem item;
    item.Type = type;
    item.UiText = std::move(text);
    item.DefaultIcon = Icon;
    item.UiActionCommand.Name = "edit_control_property";
    item.IsHidden = hidden;
    return item;
}

// A catalogue in which Text has no icon for labels, Border is hidden and Background adds a slider tab.
PVA::GUI::PropertySettings Properties()
{
    PVA::GUI::PropertySettings settings;
    // The tabs come out in this order, and the lines below reach Text as [0] and Background as
    // [3], so a new entry in between would shift them.
    settings.Properties = {Property(PropertyType::Text, "Text"), Property(PropertyType::CellDensity, "Inner size"),
                           Property(PropertyType::Border, "Border", true), Property(PropertyType::Background, "Background")};
    // The null icon takes the Text tab away from labels, while buttons get it as "Caption". A type
    // not listed, such as a slider, keeps the plain "Text".
    settings.Properties[0].CustomDataWithControl = {{ControlType::Label, nullptr, "no tab"},
                                                    {ControlType::Button, Icon, "Caption"}};
    // Two extra tabs for different control types, so that a slider's list shows both that "Extra"
    // joins and that "Other" stays out.
    settings.Properties[3].CustomAttributeDataWithControl = {{ControlType::Slider, Icon, "Extra", {"extra", "x", {}}},
                                                             {ControlType::Button, Icon, "Other", {"other", "y", {}}}};
    return settings;
}

// Two entries that lead to different edit modes: Color has an edit option and gives
// MultipleOptions, the tap action has none and gives Direct. An attribute with no entry, such as
// Hidden, gives None.
PVA::GUI::AttributeSettings Attributes()
{
    PVA::GUI::AttributeSettings settings;
    PVA::GUI::AttributeSettingItem color;
    color.Type = AttributeType::Color;
    color.UiText = "Colour";
    color.Description = "The colour.";
    // A single default option is enough, as the tests only count the options.
    color.EditOptions.Options.resize(1);
    settings.Attributes.push_back(color);
    PVA::GUI::AttributeSettingItem tap;
    tap.Type = AttributeType::Action;
    tap.ActionType = ActionType::Tap;
    tap.UiText = "Tap";
    settings.Attributes.push_back(tap);
    return settings;
}

PVA::GUI::AttributeValueSettings Values()
{
    PVA::GUI::AttributeValueSettings settings;
    // The control types in braces are those an entry does not apply to. For true, a button matches
    // the first two entries and gets the first, "On for others"; a label is excluded from that one
    // and falls through to "On". Swapping the two would hide the narrower entry.
    settings.BooleanSettings.Settings = {
        {PropertyType::General, AttributeType::Enabled, {ControlType::Label}, true, {"On for others", nullptr}},
        {PropertyType::General, AttributeType::Enabled, {}, true, {"On", nullptr}},
        {PropertyType::General, AttributeType::Enabled, {}, false, {"Off", nullptr}},
    };
    return settings;
}

// Reduces tabs to their texts, so that one comparison covers which tabs there are and their order.
std::vector<std::string> Texts(const std::vector<PVA::GUI::AttributeEditOptionTabViewModel>& tabs)
{
    std::vector<std::string> texts;
    for (const auto& tab : tabs) {
        texts.push_back(tab.UiText);
    }
    return texts;
}

class ControlPropertyCatalogueTest : public ::testing::Test {
protected:
    // Gives the control Text, Border and Background, each with an empty Color attribute.
    // CellDensity is left out on purpose of the list here: an inner size tab then cannot come from
    // a property the control has.
    std::shared_ptr<WidgetTest::TypedControl> Control(ControlType type, const std::string& uid = "c1")
    {
        auto control = WidgetTest::NewTyped(uid, type);
        for (const auto property : {PropertyType::Text, PropertyType::Border, PropertyType::Background}) {
            WidgetTest::AddAttribute(control, property, AttributeType::Color, std::string());
        }
        return control;
    }

    ControlPropertyUiSettings settings{Properties(), Attributes(), Values()};
};

TEST_F(ControlPropertyCatalogueTest, PropertyTabsFollowTheCatalogueAndTheControlType)
{
    const auto button = Control(ControlType::Button, "button-1");
    const auto tabs = settings.GetPropertyTabViewModels(*button);
    // Text appears under its button caption, inner size appears although the control has no such
    // property, Border is dropped as hidden, and Background is unchanged.
    EXPECT_EQ(Texts(tabs), (std::vector<std::string>{"Caption", "Inner size", "Background"}));
    EXPECT_EQ(tabs[0].UiActionCommand.Value, "Text");
    EXPECT_EQ(tabs[1].UiActionCommand.Value, "button-1") << "inner size carries the control's uid";
    EXPECT_EQ(tabs[1].UiActionCommand.Name, "edit_control_property");

    EXPECT_EQ(Texts(settings.GetPropertyTabViewModels(*Control(ControlType::Label))),
              (std::vector<std::string>{"Background"}))
        << "a combination without an icon removes the tab; labels get no inner size";
    // Only the inner size is counted, since the other tabs of these types are not the point here.
    for (const auto type : {ControlType::Slider, ControlType::ProgressBar, ControlType::ToggleSwitch, ControlType::RadioButtonGroup}) {
        const auto texts = Texts(settings.GetPropertyTabViewModels(*Control(type)));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Inner size"), 0) << static_cast<int>(type);
    }
}

TEST_F(ControlPropertyCatalogueTest, AttributeTabsThenSubPropertiesThenExtraTabs)
{
    const auto slider = Control(ControlType::Slider);
    auto background = slider->GetPropertyEditable(PropertyType::Background);
    ASSERT_TRUE(background);
    // Both kinds are added, so the missing inner size in the result is the catalogue's choice and
    // not a gap in the data.
    for (const auto subType : {PropertyType::Text, PropertyType::CellDensity}) {
        auto sub = std::make_shared<PVA::Core::Models::Property>(subType);
        sub->SetParent(slider);
        background->AddSubProperty(sub);
    }
    const auto tabs = settings.GetAttributeTabViewModels(*background);
    // One tab from each source, in order: "Colour" from the attribute, "Text" from the
    // sub-property, "Extra" from the entry for sliders.
    EXPECT_EQ(Texts(tabs), (std::vector<std::string>{"Colour", "Text", "Extra"}))
        << "a slider's sub-properties never include inner size; only the slider's extra tab joins";
    EXPECT_EQ(tabs[0].UiActionCommand.Value, "Color");
    EXPECT_EQ(tabs[2].UiActionCommand.Value, "x") << "extra tabs keep their own command";
}

TEST_F(ControlPropertyCatalogueTest, EditModesDescriptionsAndActionBar)
{
    const auto button = Control(ControlType::Button);
    const auto color = button->GetPropertyEditable(PropertyType::Background)->GetAttribute(AttributeType::Color);
    EXPECT_EQ(settings.GetAttributeEditModeOption(*color), AttributeEditMode::MultipleOptions);
    EXPECT_EQ(settings.GetAttributeDescription(*color), "The colour.");
    ASSERT_TRUE(settings.GetAttributeEditOptions(*color));
    EXPECT_EQ(settings.GetAttributeEditOptions(*color)->size(), 1u);

    auto tap = WidgetTest::AddAttribute(button, PropertyType::Action, AttributeType::Action, std::string());
    // The catalogue lists this attribute under Action together with the tap type, and the
    // control's attribute carries its action type inside its value, so a tap value is set before
    // the mode is asked for.
    tap->SetDefaultValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(ActionType::Tap, ""));
    EXPECT_EQ(settings.GetAttributeEditModeOption(*tap), AttributeEditMode::Direct);
    auto hidden = WidgetTest::AddAttribute(button, PropertyType::General, AttributeType::Hidden, false);
    EXPECT_EQ(settings.GetAttributeEditModeOption(*hidden), AttributeEditMode::None);
    EXPECT_EQ(settings.GetAttributeDescription(*hidden), "");
    // Without an entry there is no option list at all, which differs from the description above,
    // where the answer is an empty text.
    EXPECT_FALSE(settings.GetAttributeEditOptions(*hidden));

    const auto text = settings.GetPropertyTabViewModelForActionBar(*button->GetPropertyEditable(PropertyType::Text));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->CustomText, "Caption");
    // The catalogue has no General property, so the action bar gets no tab for it.
    EXPECT_FALSE(settings.GetPropertyTabViewModelForActionBar(*hidden->GetProperty()));
}

TEST_F(ControlPropertyCatalogueTest, BooleanValuesSkipExcludedControls)
{
    const auto* on = settings.GetAttributeData(ControlType::Label, PropertyType::General, AttributeType::Enabled, true);
    // Stops the test here when nothing is found, because the next line reads through the pointer.
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->UiText, "On");
    EXPECT_EQ(settings.GetAttributeData(ControlType::Button, PropertyType::General, AttributeType::Enabled, true)->UiText,
              "On for others");
    EXPECT_EQ(settings.GetAttributeData(ControlType::Button, PropertyType::General, AttributeType::Enabled, false)->UiText, "Off");
    // An attribute without a value matches neither true nor false, so there is no text for it.
    EXPECT_EQ(settings.GetAttributeData(ControlType::Button, PropertyType::General, AttributeType::Enabled, std::nullopt), nullptr);
    // The attribute and value match, but the entries belong to General, so the property has to
    // match too.
    EXPECT_EQ(settings.GetAttributeData(ControlType::Button, PropertyType::Text, AttributeType::Enabled, true), nullptr);
}

} // namespace
} // namespace ControlPropertyCatalogueTest
