/*
 * Looks up entries in the authored settings lists by their enum keys. Each lookup scans in
 * authored order and returns a pointer to the first match or null, so an earlier entry hides a
 * later one with the same key. The pointers refer into the records' own vectors and hold only
 * while those stay unchanged.
 */
#include "toolkit/ControlPropertySettingsRecords.h"

#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {

const CustomControlCombination* PropertySettingItem::GetCustomCombination(Core::Models::ControlType controlType) const
{
    return ThemeRules::First(CustomDataWithControl, [&](const auto& item) { return item.ControlType == controlType; });
}

const CustomPropertyCombination* AttributeSettingItem::GetCustomCombination(Core::Models::PropertyType propertyType) const
{
    return ThemeRules::First(CustomDataWithProperty, [&](const auto& item) { return item.PropertyType == propertyType; });
}

const PropertySettingItem* PropertySettings::GetPropertySetting(Core::Models::PropertyType type) const
{
    return ThemeRules::First(Properties, [&](const auto& item) { return item.Type == type; });
}

const AttributeSettingItem* AttributeSettings::GetAttributeSetting(Core::Models::AttributeType type,
                                                                   Core::Models::ActionType actionType) const
{
    // Both keys are needed because entries can share an attribute type and differ only in their
    // action type.
    return ThemeRules::First(Attributes, [&](const auto& item) { return item.Type == type && item.ActionType == actionType; });
}

const AttributeEditValueData* AttributeValueSettings::GetAttributeData(Core::Models::ControlType cType,
                                                                      Core::Models::PropertyType pType,
                                                                      Core::Models::AttributeType aType,
                                                                      std::optional<bool> value) const
{
    // An empty value means the attribute has no boolean to show, which differs from false.
    if (!value) {
        return nullptr;
    }
    // Exclusion is part of the match, so the search goes on past an excluding entry. If the first
    // of two otherwise equal entries excludes Slider, a slider gets the second and other controls
    // get the first.
    const auto* item = ThemeRules::First(BooleanSettings.Settings, [&](const auto& setting) {
        return setting.PropertyType == pType && setting.AttributeType == aType && setting.Value == *value &&
               std::find(setting.ExcludeForControls.begin(), setting.ExcludeForControls.end(), cType) ==
                   setting.ExcludeForControls.end();
    });
    return item ? &item->ValueData : nullptr;
}

} // namespace PVA::GUI
