#include "toolkit/ControlPropertyUiSettings.h"

#include "foundation/account/UserAccountData.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"

#include <algorithm>
#include <utility>

namespace PVA::GUI {

namespace {

using Core::Models::ControlType;
using Core::Models::PropertyType;

template <class E>
std::string NameOf(E value)
{
    const auto name = MerrowinLab::EnumUtils::GetName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

template <class T>
bool Contains(const std::vector<T>& values, T value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

PropertyType PropertyTypeOf(const Core::Models::IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    return property ? property->GetPropertyType() : PropertyType::None;
}

bool IsAdministrator()
{
    const auto* account = User::UserAccountData::Instance();
    return account && account->MenuItemAdministrationIsVisible;
}

} // namespace

ControlPropertyUiSettings::ControlPropertyUiSettings(PropertySettings propertiesSetting, AttributeSettings attributesSetting)
    : _propertiesSetting(std::move(propertiesSetting)), _attributesSetting(std::move(attributesSetting))
{
    _notFoundProperty.UiText = NotFoundText;
}

const PropertyUiSettingsItem* ControlPropertyUiSettings::GetPropertySettings(PropertyType propertyType) const
{
    const auto* item = _propertiesSetting.GetPropertySetting(propertyType);
    return item ? item : &_notFoundProperty;
}

const AttributeEditOption* ControlPropertyUiSettings::GetAttributeEditOption(Core::Models::AttributeType attributeType,
                                                                             Core::Models::ActionType actionType,
                                                                             Core::Models::AttributeEditType editType) const
{
    const auto* entry = _attributesSetting.GetAttributeSetting(attributeType, actionType);
    if (!entry) {
        return nullptr;
    }
    const auto& options = entry->EditOptions.Options;
    const auto found = std::find_if(options.begin(), options.end(), [&](const auto& option) { return option.Type == editType; });
    return found == options.end() ? nullptr : &*found;
}

const AttributeSettingItem* ControlPropertyUiSettings::FindAttributeSetting(const Core::Models::IAttribute& attribute) const
{
    return _attributesSetting.GetAttributeSetting(attribute.GetAttributeType(), attribute.GetActionType());
}

std::vector<AttributeEditOptionTabViewModel> ControlPropertyUiSettings::GetAttributeEditOptionTabViewModels(
    const Core::Models::IAttribute& attribute) const
{
    std::vector<AttributeEditOptionTabViewModel> tabs;
    const auto* entry = FindAttributeSetting(attribute);
    if (!entry) {
        return tabs;
    }
    const bool administrator = IsAdministrator();
    const auto control = attribute.Control();
    const PropertyType propertyType = PropertyTypeOf(attribute);
    for (const auto& option : entry->EditOptions.Options) {
        const bool excluded = control && (Contains(option.ExcludeForControls, control->GetControlType()) ||
                                          Contains(option.ExcludeForProperties, propertyType));
        if (excluded || (option.DisableToDefaultUser && !administrator)) {
            continue;
        }
        auto command = option.UiActionCommand;
        command.Value = NameOf(option.Type);
        tabs.push_back({option.DefaultIcon, option.UiText, std::move(command)});
    }
    if (attribute.GetActionType() == Core::Models::ActionType::Tap && control) {
        const std::size_t optionCount = tabs.size();
        for (const PropertyType extra : {PropertyType::Repeat, PropertyType::Info}) {
            if (control->GetProperty(extra)) {
                AppendPropertyTab(extra, tabs);
            }
        }
        // The property tabs go before the last edit option.
        if (optionCount >= 1) {
            std::swap(tabs[optionCount - 1], tabs.back());
        }
    }
    return tabs;
}

void ControlPropertyUiSettings::AppendPropertyTab(PropertyType type, std::vector<AttributeEditOptionTabViewModel>& tabs) const
{
    if (const auto* entry = _propertiesSetting.GetPropertySetting(type)) {
        tabs.push_back({entry->DefaultIcon, entry->UiText, entry->UiActionCommand});
    }
}

std::optional<AttributeTabViewModel> ControlPropertyUiSettings::GetAttributeTabViewModelForActionBar(
    const Core::Models::IAttribute& attribute) const
{
    const auto* entry = FindAttributeSetting(attribute);
    if (!entry) {
        return std::nullopt;
    }
    if (const auto* combination = entry->GetCustomCombination(PropertyTypeOf(attribute))) {
        return AttributeTabViewModel{combination->Label, combination->Icon};
    }
    return AttributeTabViewModel{entry->UiText, entry->DefaultIcon};
}

std::string ControlPropertyUiSettings::GetPropertyUiText(PropertyType propertyType) const
{
    return GetPropertySettings(propertyType)->UiText;
}

std::optional<std::string> ControlPropertyUiSettings::GetActionBarText(const Core::Models::IAttribute& attribute) const
{
    const auto tab = GetAttributeTabViewModelForActionBar(attribute);
    return tab ? std::optional(tab->CustomText) : std::nullopt;
}

std::optional<std::string> ControlPropertyUiSettings::GetAttributeEditOptionUiText(Core::Models::AttributeType attributeType,
                                                                                   Core::Models::ActionType actionType,
                                                                                   Core::Models::AttributeEditType editType) const
{
    const auto* option = GetAttributeEditOption(attributeType, actionType, editType);
    return option ? std::optional(option->UiText) : std::nullopt;
}

} // namespace PVA::GUI
