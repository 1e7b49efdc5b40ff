/*
 * Tests how the settings of the property editor turn into the tabs a user sees. Three builder
 * functions describe properties, attributes and edit options, and the fixture loads them into a
 * ControlPropertyUiSettings object. Tests then create controls with attributes and ask which
 * options or tabs apply, depending on control type, property, action and administrator right. The
 * last tests go through PropertyHelper, which takes no settings argument and depends on the shared
 * settings instance.
 */
#include "foundation/account/UserAccountData.h"
#include "app/widgets/PropertyHelper.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using PVA::Core::PropertyHelper;
using PVA::GUI::AttributeEditOption;
using PVA::GUI::ControlPropertyUiSettings;
using WidgetTest::ActionType;
using WidgetTest::AttributeEditType;
using WidgetTest::AttributeType;
using WidgetTest::ControlType;
using WidgetTest::PropertyType;

// Empty exclusion lists mean the option applies everywhere; adminOnly hides it from users without
// the administration right.
AttributeEditOption Option(AttributeEditType type, std::string text, std::vector<ControlType> controls = {},
                           std::vector<PropertyType> properties = {}, bool adminOnly = false)
{
    AttributeEditOption option;
    option.Type = type;
    option.UiText = std::move(text);
    option.ExcludeForControls = std::move(controls);
    option.ExcludeForProperties = std::move(properties);
    option.DisableToDefaultUser = adminOnly;
    return option;
}

// Border is left out on purpose, so that a lookup can miss.
PVA::GUI::PropertySettings Properties()
{
    PVA::GUI::PropertySettings settings;
    for (const auto& [type, text] : {std::pair{PropertyType::Repeat, "Repeat"}, std::pair{PropertyType::Info, "Info"},
                                     std::pair{PropertyType::Text, "Text"}}) {
        PVA::GUI::PropertySettingItem item;
        item.Type = type;
        item.UiText = text;
        item.UiActionCommand.Name = "edit_control_property";
        item.UiActionCommand.Value = text;
        settings.Properties.push_back(item);
    }
    return settings;
}

// Supplies three shapes of attribute: Color with filtered options, a Tap action with three plain
// ones, and Hidden with no options at all. Font has no entry, which the action bar test relies on.
PVA::GUI::AttributeSettings Attributes()
{
    PVA::GUI::AttributeSettings settings;
    PVA::GUI::AttributeSettingItem color;
    color.Type = AttributeType::Color;
    color.UiText = "Color";
    // Replaces the general text "Color" when the attribute sits on the Background property.
    color.CustomDataWithProperty = {{PropertyType::Background, nullptr, "Background color"}};
    // Each option after the first carries exactly one restriction, so a missing tab points to the
    // filter that removed it.
    color.EditOptions.Options = {Option(AttributeEditType::Manual, "Manual"),
                                 Option(AttributeEditType::FromClipboard, "Clipboard", {ControlType::Label}),
                                 Option(AttributeEditType::FromPlugin, "Plugin", {}, {PropertyType::Text}),
                                 Option(AttributeEditType::Tint, "Tint", {}, {}, true)};
    settings.Attributes.push_back(color);

    PVA::GUI::AttributeSettingItem tap;
    tap.Type = AttributeType::Action;
    // An action attribute is found by its action type as well, so this entry serves Tap and no
    // other action.
    tap.ActionType = ActionType::Tap;
    tap.UiText = "Tap";
    tap.EditOptions.Options = {Option(AttributeEditType::FromHotkey, "A"), Option(AttributeEditType::FromKeystroke, "B"),
                               Option(AttributeEditType::OpenUrl, "C")};
    settings.Attributes.push_back(tap);

    PVA::GUI::AttributeSettingItem direct;
    direct.Type = AttributeType::Hidden;
    direct.UiText = "Hidden";
    settings.Attributes.push_back(direct);
    return settings;
}

// Reduces tabs to their captions and keeps their order, since the tests compare order too.
std::vector<std::string> Texts(const std::vector<PVA::GUI::AttributeEditOptionTabViewModel>& tabs)
{
    std::vector<std::string> texts;
    for (const auto& tab : tabs) {
        texts.push_back(tab.UiText);
    }
    return texts;
}

class ControlPropertyUiSettingsTest : public ::testing::Test {
protected:
    // Clears the shared account so that an administrator right set in one test cannot reach the
    // next.
    void TearDown() override { PVA::User::UserAccountData::ResetInstance(); }

    // Puts one attribute on a new control. The control is stored in the fixture, which keeps it
    // alive while the attribute is used and lets a test reach it through controls.back().
    std::shared_ptr<WidgetTest::IAttribute> AttributeOn(ControlType controlType, PropertyType propertyType,
                                                        AttributeType attributeType)
    {
        auto control = WidgetTest::NewTyped("c", controlType);
        controls.push_back(control);
        return WidgetTest::AddAttribute(control, propertyType, attributeType, std::string());
    }

    ControlPropertyUiSettings settings{Properties(), Attributes()};
    std::vector<std::shared_ptr<WidgetTest::TypedControl>> controls;
};

TEST_F(ControlPropertyUiSettingsTest, PropertyLookupFallsBackToTheNotFoundPlaceholder)
{
    EXPECT_EQ(settings.GetPropertySettings(PropertyType::Info)->UiText, "Info");
    // A miss yields a placeholder and not null, so callers have to look at the type None to notice
    // it.
    const auto* missing = settings.GetPropertySettings(PropertyType::Border);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->UiText, "Not found");
    EXPECT_EQ(missing->Type, PropertyType::None);
}

TEST_F(ControlPropertyUiSettingsTest, EditOptionLookupByExplicitTypes)
{
    const auto* option = settings.GetAttributeEditOption(AttributeType::Color, ActionType::None, AttributeEditType::Tint);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->UiText, "Tint") << "unfiltered: the administrator-only option is found too";
    EXPECT_EQ(settings.GetAttributeEditOption(AttributeType::Color, ActionType::None, AttributeEditType::OpenUrl), nullptr);
    // Manual exists for Color, but only without an action: attribute type and action type must
    // both match.
    EXPECT_EQ(settings.GetAttributeEditOption(AttributeType::Color, ActionType::Tap, AttributeEditType::Manual), nullptr);
}

TEST_F(ControlPropertyUiSettingsTest, EditOptionTabsAreFilteredByControlPropertyAndRight)
{
    struct Case {
        ControlType control;
        PropertyType property;
        bool administrator;
        std::vector<std::string> texts;
    };
    // The first row is the normal user's view. Label then loses Clipboard, the Text property loses
    // Plugin, and the administrator gains Tint.
    const std::vector<Case> cases{
        {ControlType::Button, PropertyType::Background, false, {"Manual", "Clipboard", "Plugin"}},
        {ControlType::Label, PropertyType::Background, false, {"Manual", "Plugin"}},
        {ControlType::Button, PropertyType::Text, false, {"Manual", "Clipboard"}},
        {ControlType::Button, PropertyType::Background, true, {"Manual", "Clipboard", "Plugin", "Tint"}},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that the account lasts for one case only; the other rows run
        // without an account and count as normal users.
        std::optional<PVA::User::UserAccountData> account;
        if (c.administrator) {
            // Constructing the account is what makes it visible to the settings, as it is not
            // passed to them.
            account.emplace(nullptr, nullptr);
            account->MenuItemAdministrationIsVisible = true;
        }
        const auto tabs = settings.GetAttributeEditOptionTabViewModels(*AttributeOn(c.control, c.property, AttributeType::Color));
        EXPECT_EQ(Texts(tabs), c.texts);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(tabs.empty());
        EXPECT_EQ(tabs.front().UiActionCommand.Value, "Manual") << "the command value is the edit type's name";
    }
}

TEST_F(ControlPropertyUiSettingsTest, TapActionTabsTakeRepeatAndInfoBeforeTheLastOption)
{
    struct Case {
        std::vector<PropertyType> extraProperties;
        std::vector<std::string> texts;
    };
    // Info comes before Repeat although the first row adds them the other way round, so the order
    // does not follow the control. Both go in front of the last option, C.
    const std::vector<Case> cases{
        {{PropertyType::Repeat, PropertyType::Info}, {"A", "B", "Info", "Repeat", "C"}},
        {{PropertyType::Repeat}, {"A", "B", "Repeat", "C"}},
        {{PropertyType::Info}, {"A", "B", "Info", "C"}},
        {{}, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        auto tap = AttributeOn(ControlType::Button, PropertyType::Action, AttributeType::Action);
        // The action type is taken from the attribute's value, so it must be set before the tabs
        // are requested.
        tap->SetDefaultValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(ActionType::Tap, ""));
        for (const auto type : c.extraProperties) {
            // controls.back() is the control that AttributeOn has just created, the one that
            // carries the tap attribute.
            WidgetTest::AddAttribute(controls.back(), type, AttributeType::Hidden, false);
        }
        const auto tabs = settings.GetAttributeEditOptionTabViewModels(*tap);
        EXPECT_EQ(Texts(tabs), c.texts);
    }
    // The attribute type has an entry, but for Tap only; the result is empty and does not fall
    // back to the Tap options.
    auto hold = AttributeOn(ControlType::Button, PropertyType::Action, AttributeType::Action);
    hold->SetDefaultValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(ActionType::Hold, ""));
    EXPECT_TRUE(settings.GetAttributeEditOptionTabViewModels(*hold).empty()) << "no setting for that action";
}

TEST_F(ControlPropertyUiSettingsTest, ActionBarUsesThePropertyCombination)
{
    const auto background = settings.GetAttributeTabViewModelForActionBar(
        *AttributeOn(ControlType::Button, PropertyType::Background, AttributeType::Color));
    ASSERT_TRUE(background.has_value());
    EXPECT_EQ(background->CustomText, "Background color");
    const auto text = settings.GetAttributeTabViewModelForActionBar(
        *AttributeOn(ControlType::Button, PropertyType::Text, AttributeType::Color));
    ASSERT_TRUE(text.has_value());
    // No combination is listed for Text, so the attribute's general text is used.
    EXPECT_EQ(text->CustomText, "Color");
    // An attribute type without settings gives no tab at all, unlike the property lookup with its
    // placeholder.
    EXPECT_FALSE(settings.GetAttributeTabViewModelForActionBar(
                             *AttributeOn(ControlType::Button, PropertyType::Text, AttributeType::Font))
                     .has_value());
}

// Adds nothing to the fixture; it gives these tests their own suite name while the settings stay
// loaded.
class HasOneNestedUiElementTest : public ControlPropertyUiSettingsTest {};

TEST_F(HasOneNestedUiElementTest, FourCases)
{
    auto control = WidgetTest::NewTyped("c", ControlType::Button);
    // One attribute without edit options: opened directly.
    WidgetTest::AddAttribute(control, PropertyType::General, AttributeType::Hidden, false);
    // One attribute with edit options: a menu of options.
    WidgetTest::AddAttribute(control, PropertyType::Background, AttributeType::Color, std::string());
    // Two attributes.
    WidgetTest::AddAttribute(control, PropertyType::Text, AttributeType::Hidden, false);
    WidgetTest::AddAttribute(control, PropertyType::Text, AttributeType::Size, 1.0f);
    // One attribute but a sub-property.
    WidgetTest::AddAttribute(control, PropertyType::Border, AttributeType::Hidden, false);
    auto border = control->GetProperty(PropertyType::Border);
    // The sub-property has no attributes itself, yet its presence is enough to make the answer
    // false.
    border->AddSubProperty(std::make_shared<WidgetTest::Property>(PropertyType::Info));

    // True needs exactly one attribute, no edit options for it and no sub-property; each property
    // below breaks one of these conditions.
    EXPECT_TRUE(PropertyHelper::HasOneNestedUiElement(*control->GetProperty(PropertyType::General)));
    EXPECT_FALSE(PropertyHelper::HasOneNestedUiElement(*control->GetProperty(PropertyType::Background)));
    EXPECT_FALSE(PropertyHelper::HasOneNestedUiElement(*control->GetProperty(PropertyType::Text)));
    EXPECT_FALSE(PropertyHelper::HasOneNestedUiElement(*border));
    EXPECT_FALSE(PropertyHelper::HasOneNestedUiElement(WidgetTest::Property(PropertyType::Info))) << "no attributes";
}

// Uses no fixture, because the fixture would load settings.
TEST(HasOneNestedUiElementWithoutSettingsTest, NoThemeMeansNoOptions)
{
    // Makes sure that no settings instance is present, whatever ran before.
    ControlPropertyUiSettings::ResetInstance();
    auto control = WidgetTest::NewTyped("c", ControlType::Button);
    WidgetTest::AddAttribute(control, PropertyType::Background, AttributeType::Color, std::string());
    // The same Background and Color pair gave false with settings loaded; without them no options
    // are found, so the attribute counts as opened directly.
    EXPECT_TRUE(PropertyHelper::HasOneNestedUiElement(*control->GetProperty(PropertyType::Background)));
}

} // namespace
