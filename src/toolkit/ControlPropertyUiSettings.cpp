/*
 * Turns the settings catalogue into the tabs and texts the editor shows for a given control,
 * property or attribute. Lookups go by enum type, and a combination for the control or property
 * type at hand replaces the entry's default icon and label. The tab builders then filter the
 * entries and fill in each command's value, by which the receiver of the command can tell what was
 * chosen. The catalogue is moved in at construction and only read afterwards, so the pointers
 * handed out refer to data this object owns.
 */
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

// The text used as a command value. A value with no known name becomes its number, so an unnamed 7
// gives "7".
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

// An attribute without a property counts as None, so callers need no null check of their own.
PropertyType PropertyTypeOf(const Core::Models::IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    return property ? property->GetPropertyType() : PropertyType::None;
}

ControlType ParentTypeOf(const Core::Models::IProperty& property)
{
    const auto control = property.GetParentControl();
    return control ? control->GetControlType() : ControlType::None;
}

// A tab from a catalogue entry: the combination's icon and label when there is one, else the entry's.
template <class Entry, class Combination>
AttributeEditOptionTabViewModel TabOf(const Entry& entry, const Combination* combination, std::string commandValue)
{
    // The catalogue is shared and constant, so the command is copied and only the copy's Value is
    // replaced.
    auto command = entry.UiActionCommand;
    command.Value = std::move(commandValue);
    // Icon and label are taken together: a combination with an empty label gives an empty label,
    // not the entry's text.
    if (combination) {
        return {combination->Icon, combination->Label, std::move(command)};
    }
    return {entry.DefaultIcon, entry.UiText, std::move(command)};
}

// Sliders and progress bars get no cell density tab in either the property or the sub-property
// list; GetPropertyTabViewModels excludes two more types itself.
bool WithoutCellDensity(ControlType type)
{
    return type == ControlType::Slider || type == ControlType::ProgressBar;
}

bool IsAdministrator()
{
    const auto* account = User::UserAccountData::Instance();
    // With no account present the user is treated as an ordinary one.
    return account && account->MenuItemAdministrationIsVisible;
}

} // namespace

ControlPropertyUiSettings::ControlPropertyUiSettings(PropertySettings propertiesSetting, AttributeSettings attributesSetting,
                                                     AttributeValueSettings attributeValueSetting)
    : _propertiesSetting(std::move(propertiesSetting)), _attributesSetting(std::move(attributesSetting)),
      _attributeValueSetting(std::move(attributeValueSetting))
{
    // Gives the fallback entry its text, so GetPropertySettings can return it in place of null.
    _notFoundProperty.UiText = NotFoundText;
}

// Does not return null: an unknown type yields the shared fallback entry. Code that must tell the
// two apart asks _propertiesSetting directly, as the tab builders do.
const PropertyUiSettingsItem* ControlPropertyUiSettings::GetPropertySettings(PropertyType propertyType) const
{
    const auto* item = _propertiesSetting.GetPropertySetting(propertyType);
    return item ? item : &_notFoundProperty;
}

// Null means either that the catalogue lacks the attribute and action pair or that its entry has
// no option of this edit type.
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

// Lists the edit options open to this user and control, in authored order, and for a tap attribute
// adds tabs for the control's Repeat and Info properties.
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
        // Both exclusion lists count only when the attribute has a control; without one, even a
        // property exclusion is ignored.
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
        // Taken before anything is appended, since it marks where the edit options end.
        const std::size_t optionCount = tabs.size();
        for (const PropertyType extra : {PropertyType::Repeat, PropertyType::Info}) {
            if (control->GetProperty(extra)) {
                AppendPropertyTab(extra, tabs);
            }
        }
        // The property tabs go before the last edit option.
        if (optionCount >= 1) {
            // Options A, B, C followed by Repeat and Info become A, B, Info, Repeat, C, so with
            // two extras their order is reversed too. With no extras the last tab is swapped with
            // itself. The check above keeps the index from wrapping below zero when no option
            // passed the filter.
            std::swap(tabs[optionCount - 1], tabs.back());
        }
    }
    return tabs;
}

void ControlPropertyUiSettings::AppendPropertyTab(PropertyType type, std::vector<AttributeEditOptionTabViewModel>& tabs) const
{
    // The command names the property, as a property tab's does: without it the tab opens nothing.
    if (const auto* entry = _propertiesSetting.GetPropertySetting(type)) {
        // The typed null is needed because TabOf cannot deduce its combination type from a bare
        // nullptr. A type the catalogue lacks adds no tab, and IsHidden is not consulted here.
        tabs.push_back(TabOf(*entry, static_cast<const CustomControlCombination*>(nullptr), NameOf(type)));
    }
}

// No value means the catalogue does not know the attribute; otherwise the label and icon for the
// attribute's property type win over the entry's own.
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

// An unknown property gives the fallback text, unlike the optional results of the attribute
// lookups.
std::string ControlPropertyUiSettings::GetPropertyUiText(PropertyType propertyType) const
{
    return GetPropertySettings(propertyType)->UiText;
}

// Goes through the action bar's model so that a label specific to the property type is used here
// as well.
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

// The counterpart for properties: here the parent control's type selects the combination, and a
// property without a parent is looked up as None.
std::optional<AttributeTabViewModel> ControlPropertyUiSettings::GetPropertyTabViewModelForActionBar(
    const Core::Models::IProperty& property) const
{
    const auto* entry = _propertiesSetting.GetPropertySetting(property.GetPropertyType());
    if (!entry) {
        return std::nullopt;
    }
    if (const auto* combination = entry->GetCustomCombination(ParentTypeOf(property))) {
        return AttributeTabViewModel{combination->Label, combination->Icon};
    }
    return AttributeTabViewModel{entry->UiText, entry->DefaultIcon};
}

std::vector<AttributeEditOptionTabViewModel> ControlPropertyUiSettings::GetPropertyTabViewModels(
    const Core::Models::ControlModel& control) const
{
    std::vector<AttributeEditOptionTabViewModel> tabs;
    const ControlType type = control.GetControlType();
    for (const auto& entry : _propertiesSetting.Properties) {
        const bool cellDensity = entry.Type == PropertyType::CellDensity;
        // A property normally needs to be editable to get a tab. Cell density is let through even
        // when it is not, except on a Label, where the usual rule holds.
        if (entry.IsHidden || (!control.GetPropertyEditable(entry.Type) && !(cellDensity && type != ControlType::Label))) {
            continue;
        }
        if (cellDensity && (WithoutCellDensity(type) || type == ControlType::ToggleSwitch ||
                            type == ControlType::RadioButtonGroup)) {
            continue;
        }
        const auto* combination = entry.GetCustomCombination(type);
        // A combination without an icon is how the catalogue drops a property's tab for one
        // control type.
        if (combination && !combination->Icon) {
            continue;
        }
        // The cell density command carries the control's Uid, where the others carry the
        // property's name.
        tabs.push_back(TabOf(entry, combination, cellDensity ? control.Uid() : NameOf(entry.Type)));
    }
    return tabs;
}

// Walks the catalogue, not the sub-properties, so tabs come in authored order and two
// sub-properties of one type give a single tab. Editability is not checked here.
std::vector<AttributeEditOptionTabViewModel> ControlPropertyUiSettings::GetSubPropertiesTabsViewModels(
    const Core::Models::IProperty& property) const
{
    std::vector<AttributeEditOptionTabViewModel> tabs;
    const auto& subProperties = property.GetSubProperties();
    if (subProperties.empty()) {
        return tabs;
    }
    const auto parent = property.GetParentControl();
    const ControlType type = parent ? parent->GetControlType() : ControlType::None;
    for (const auto& entry : _propertiesSetting.Properties) {
        // Null sub-properties are skipped rather than dereferenced.
        const bool present = std::any_of(subProperties.begin(), subProperties.end(),
                                         [&](const auto& sub) { return sub && sub->GetPropertyType() == entry.Type; });
        const bool cellDensity = entry.Type == PropertyType::CellDensity;
        // Only the two types in WithoutCellDensity lose the tab here; ToggleSwitch and
        // RadioButtonGroup keep it.
        if (entry.IsHidden || !present || (cellDensity && WithoutCellDensity(type))) {
            continue;
        }
        // Without a parent there is no Uid to send, so cell density falls back to its own name.
        tabs.push_back(TabOf(entry, entry.GetCustomCombination(type),
                             cellDensity && parent ? parent->Uid() : NameOf(entry.Type)));
    }
    return tabs;
}

// The order is fixed: editable attributes first, then sub-properties, then the extra tabs authored
// for the parent's control type.
std::vector<AttributeEditOptionTabViewModel> ControlPropertyUiSettings::GetAttributeTabViewModels(
    const Core::Models::IProperty& property) const
{
    std::vector<AttributeEditOptionTabViewModel> tabs;
    for (const auto& attribute : property.GetAttributesEditable()) {
        const auto* entry = attribute ? FindAttributeSetting(*attribute) : nullptr;
        if (!entry) {
            continue;
        }
        // Action attributes share one attribute type, so its name could not tell them apart; the
        // action type's name is sent instead.
        const bool action = entry->Type == Core::Models::AttributeType::Action;
        tabs.push_back(TabOf(*entry, entry->GetCustomCombination(property.GetPropertyType()),
                             action ? NameOf(entry->ActionType) : NameOf(entry->Type)));
    }
    auto subTabs = GetSubPropertiesTabsViewModels(property);
    tabs.insert(tabs.end(), std::make_move_iterator(subTabs.begin()), std::make_move_iterator(subTabs.end()));
    if (const auto* entry = _propertiesSetting.GetPropertySetting(property.GetPropertyType())) {
        const ControlType type = ParentTypeOf(property);
        for (const auto& extra : entry->CustomAttributeDataWithControl) {
            if (extra.ControlType == type) {
                // These extras keep their authored command whole, including its Value.
                tabs.push_back({extra.Icon, extra.Label, extra.UiActionCommand});
            }
        }
    }
    return tabs;
}

// None means no catalogue entry. The mode looks at the authored options, so it can be
// MultipleOptions even when GetAttributeEditOptionTabViewModels filters them all out.
AttributeEditMode ControlPropertyUiSettings::GetAttributeEditModeOption(const Core::Models::IAttribute& attribute) const
{
    const auto* entry = FindAttributeSetting(attribute);
    return entry ? entry->EditOptions.GetEditMode() : AttributeEditMode::None;
}

// Returns an unfiltered copy. No value means an unknown attribute, while an empty list means a
// known one that is edited directly.
std::optional<std::vector<AttributeEditOption>> ControlPropertyUiSettings::GetAttributeEditOptions(
    const Core::Models::IAttribute& attribute) const
{
    const auto* entry = FindAttributeSetting(attribute);
    return entry ? std::optional(entry->EditOptions.Options) : std::nullopt;
}

const AttributeEditOption* ControlPropertyUiSettings::GetAttributeEditOption(const Core::Models::IAttribute& attribute,
                                                                             Core::Models::AttributeEditType editType) const
{
    return GetAttributeEditOption(attribute.GetAttributeType(), attribute.GetActionType(), editType);
}

// An empty string stands both for an unknown attribute and for one with no description.
std::string ControlPropertyUiSettings::GetAttributeDescription(const Core::Models::IAttribute& attribute) const
{
    const auto* entry = FindAttributeSetting(attribute);
    return entry ? entry->Description : std::string();
}

} // namespace PVA::GUI
