#pragma once

#include "engine/scene/SvgIcon.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/ControlType.h"
#include "model/enums/PropertyType.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeMacros.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The authored catalogue behind the editor's property, attribute and edit-option tabs.

using SettingsIcon = std::shared_ptr<const engine::SvgIcon>;

// Label and icon that replace a property's own for one control type.
struct CustomControlCombination {
    Core::Models::ControlType ControlType = Core::Models::ControlType::None;
    SettingsIcon Icon;
    std::string Label;
    PVA_THEME_FIELDS(ControlType, Icon, Label)
};

// An extra tab that a control type shows among a property's attribute tabs.
struct CustomControlAttributeCombination {
    Core::Models::ControlType ControlType = Core::Models::ControlType::None;
    SettingsIcon Icon;
    std::string Label;
    Network::ActionCommandParser::ActionCommand UiActionCommand;
    PVA_THEME_FIELDS(ControlType, Icon, Label, UiActionCommand)
};

// Label and icon that replace an attribute's own for one property type.
struct CustomPropertyCombination {
    Core::Models::PropertyType PropertyType = Core::Models::PropertyType::None;
    SettingsIcon Icon;
    std::string Label;
    PVA_THEME_FIELDS(PropertyType, Icon, Label)
};

struct PropertySettingItem {
    Core::Models::PropertyType Type = Core::Models::PropertyType::None;
    std::string UiText;
    SettingsIcon DefaultIcon;
    Network::ActionCommandParser::ActionCommand UiActionCommand;
    std::vector<CustomControlCombination> CustomDataWithControl;
    std::vector<CustomControlAttributeCombination> CustomAttributeDataWithControl;
    int CustomOrder = -1;
    bool IsHidden = false;
    PVA_THEME_FIELDS(Type, UiText, DefaultIcon, UiActionCommand, CustomDataWithControl, CustomAttributeDataWithControl,
                     CustomOrder, IsHidden)

    const CustomControlCombination* GetCustomCombination(Core::Models::ControlType controlType) const;
};
using PropertyUiSettingsItem = PropertySettingItem;

struct AttributeEditOption {
    bool DisableToDefaultUser = false;
    Core::Models::AttributeEditType Type = Core::Models::AttributeEditType::NotDefined;
    std::string UiText;
    SettingsIcon DefaultIcon;
    std::vector<Core::Models::ControlType> ExcludeForControls;
    std::vector<Core::Models::PropertyType> ExcludeForProperties;
    Network::ActionCommandParser::ActionCommand UiActionCommand;
    PVA_THEME_FIELDS(DisableToDefaultUser, Type, UiText, DefaultIcon, ExcludeForControls, ExcludeForProperties,
                     UiActionCommand)
};

// How an attribute is edited: not at all, directly, or by choosing among edit options.
enum class AttributeEditMode : std::int32_t { None, Direct, MultipleOptions };

struct AttributeEditOptions {
    std::vector<AttributeEditOption> Options;
    PVA_THEME_FIELDS(Options)

    AttributeEditMode GetEditMode() const { return Options.empty() ? AttributeEditMode::Direct : AttributeEditMode::MultipleOptions; }
};

struct AttributeSettingItem {
    Core::Models::AttributeType Type = Core::Models::AttributeType::None;
    Core::Models::ActionType ActionType = Core::Models::ActionType::None;
    std::string UiText;
    SettingsIcon DefaultIcon;
    Network::ActionCommandParser::ActionCommand UiActionCommand;
    std::vector<CustomPropertyCombination> CustomDataWithProperty;
    AttributeEditOptions EditOptions;
    std::string Description;
    PVA_THEME_FIELDS(Type, ActionType, UiText, DefaultIcon, UiActionCommand, CustomDataWithProperty, EditOptions,
                     Description)

    const CustomPropertyCombination* GetCustomCombination(Core::Models::PropertyType propertyType) const;
};

// In authored order: the order of the property tabs.
struct PropertySettings {
    std::vector<PropertySettingItem> Properties;
    PVA_THEME_FIELDS(Properties)

    // The first entry of that type, or none.
    const PropertySettingItem* GetPropertySetting(Core::Models::PropertyType type) const;
};

struct AttributeSettings {
    std::vector<AttributeSettingItem> Attributes;
    PVA_THEME_FIELDS(Attributes)

    // The first entry with both types equal, or none.
    const AttributeSettingItem* GetAttributeSetting(Core::Models::AttributeType type,
                                                    Core::Models::ActionType actionType) const;
};

// What a true or a false value of a boolean attribute looks like.
struct AttributeEditValueData {
    std::string UiText;
    SettingsIcon DefaultIcon;
    PVA_THEME_FIELDS(UiText, DefaultIcon)
};

struct AttributeValueBooleanSettingsSettingItem {
    Core::Models::PropertyType PropertyType = Core::Models::PropertyType::None;
    Core::Models::AttributeType AttributeType = Core::Models::AttributeType::None;
    std::vector<Core::Models::ControlType> ExcludeForControls;
    bool Value = false;
    AttributeEditValueData ValueData;
    PVA_THEME_FIELDS(PropertyType, AttributeType, ExcludeForControls, Value, ValueData)
};

struct AttributeValueBooleanSettingsSettings {
    std::vector<AttributeValueBooleanSettingsSettingItem> Settings;
    PVA_THEME_FIELDS(Settings)
};

struct AttributeValueSettings {
    AttributeValueBooleanSettingsSettings BooleanSettings;
    PVA_THEME_FIELDS(BooleanSettings)

    // The first boolean setting for the property, attribute and value that does not exclude the
    // control type; none when the value is no boolean or nothing matches.
    const AttributeEditValueData* GetAttributeData(Core::Models::ControlType cType, Core::Models::PropertyType pType,
                                                   Core::Models::AttributeType aType, std::optional<bool> value) const;
};

// One tool-bar tab: a property, an attribute or an edit way of an attribute.
struct AttributeEditOptionTabViewModel {
    SettingsIcon Icon;
    std::string UiText;
    Network::ActionCommandParser::ActionCommand UiActionCommand;
};

// What the action bar shows for the attribute being edited.
struct AttributeTabViewModel {
    std::string CustomText;
    SettingsIcon CustomIcon;
};

} // namespace PVA::GUI
