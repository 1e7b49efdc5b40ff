#pragma once

#include "engine/scene/SvgIcon.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/ControlType.h"
#include "model/enums/PropertyType.h"
#include "network/ActionCommandParser.h"

#include <memory>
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
};

// Label and icon that replace an attribute's own for one property type.
struct CustomPropertyCombination {
    Core::Models::PropertyType PropertyType = Core::Models::PropertyType::None;
    SettingsIcon Icon;
    std::string Label;
};

struct PropertySettingItem {
    Core::Models::PropertyType Type = Core::Models::PropertyType::None;
    std::string UiText;
    SettingsIcon DefaultIcon;
    Network::ActionCommandParser::ActionCommand UiActionCommand;
    std::vector<CustomControlCombination> CustomDataWithControl;
    int CustomOrder = -1;
    bool IsHidden = false;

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
};

struct AttributeEditOptions {
    std::vector<AttributeEditOption> Options;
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

    const CustomPropertyCombination* GetCustomCombination(Core::Models::PropertyType propertyType) const;
};

// In authored order: the order of the property tabs.
struct PropertySettings {
    std::vector<PropertySettingItem> Properties;

    // The first entry of that type, or none.
    const PropertySettingItem* GetPropertySetting(Core::Models::PropertyType type) const;
};

struct AttributeSettings {
    std::vector<AttributeSettingItem> Attributes;

    // The first entry with both types equal, or none.
    const AttributeSettingItem* GetAttributeSetting(Core::Models::AttributeType type,
                                                    Core::Models::ActionType actionType) const;
};

// One tab of the attribute editor: an edit way of one attribute.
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
