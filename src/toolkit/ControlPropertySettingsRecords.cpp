#include "toolkit/ControlPropertySettingsRecords.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

template <class Item, class Predicate>
const Item* FirstOf(const std::vector<Item>& items, Predicate predicate)
{
    const auto found = std::find_if(items.begin(), items.end(), predicate);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

const CustomControlCombination* PropertySettingItem::GetCustomCombination(Core::Models::ControlType controlType) const
{
    return FirstOf(CustomDataWithControl, [&](const auto& item) { return item.ControlType == controlType; });
}

const CustomPropertyCombination* AttributeSettingItem::GetCustomCombination(Core::Models::PropertyType propertyType) const
{
    return FirstOf(CustomDataWithProperty, [&](const auto& item) { return item.PropertyType == propertyType; });
}

const PropertySettingItem* PropertySettings::GetPropertySetting(Core::Models::PropertyType type) const
{
    return FirstOf(Properties, [&](const auto& item) { return item.Type == type; });
}

const AttributeSettingItem* AttributeSettings::GetAttributeSetting(Core::Models::AttributeType type,
                                                                   Core::Models::ActionType actionType) const
{
    return FirstOf(Attributes, [&](const auto& item) { return item.Type == type && item.ActionType == actionType; });
}

} // namespace PVA::GUI
