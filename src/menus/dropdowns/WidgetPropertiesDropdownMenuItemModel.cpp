/*
 * Turns an attribute's edit type and boolean value into the switch option a menu row shows, and
 * applies a chosen option back to the edit type. Each method fetches the attribute again through
 * the shared lookups and does nothing, or answers None or false, when there is none. The lookups
 * are held by plain pointer, so they must outlive the row.
 */
#include "menus/dropdowns/WidgetPropertiesDropdownMenuItemModel.h"

#include "model/contracts/IAttribute.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/services/AttributeHelper.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

namespace PVA::GUI {

using Core::Models::AttributeEditTypeLegacy;
using Core::Services::AttributeHelper;

WidgetPropertiesDropdownMenuItemModel::AttributePtr WidgetPropertiesDropdownMenuItemModel::GetAttribute() const
{
    return _lookups->Attribute ? _lookups->Attribute(ContextType) : nullptr;
}

WidgetPropertiesDropdownMenuItemModel::SetOption WidgetPropertiesDropdownMenuItemModel::GetAttributeOption() const
{
    const auto attribute = GetAttribute();
    if (!attribute) {
        return SetOption::None;
    }
    // A gateway outranks the edit type: a manual attribute with one still reads as FromPlugin, and
    // its value is not looked at.
    if (attribute->AttributeEditType() == AttributeEditTypeLegacy::FromPlugin ||
        (_lookups->HasExternalGateway && _lookups->HasExternalGateway(*attribute))) {
        return SetOption::FromPlugin;
    }
    const auto& value = attribute->GetValue();
    // An attribute without a value reads as Disable, not None.
    return value && AttributeHelper::GetBooleanValue(value->Value) ? SetOption::Enable : SetOption::Disable;
}

void WidgetPropertiesDropdownMenuItemModel::SetAssignmentType(SetOption option) const
{
    const auto attribute = GetAttribute();
    if (!attribute) {
        return;
    }
    switch (option) {
    case SetOption::Enable:
    // Both switch options map to the same edit type; the boolean itself is not written here.
    case SetOption::Disable: attribute->SetAttributeEditType(AttributeEditTypeLegacy::Manually); break;
    case SetOption::FromPlugin: attribute->SetAttributeEditType(AttributeEditTypeLegacy::FromPlugin); break;
    default: break;
    }
}

bool WidgetPropertiesDropdownMenuItemModel::AttributeValueIsDefault(SetOption option) const
{
    const auto attribute = GetAttribute();
    if (!attribute || !_lookups->MacrotypeDefault || (option != SetOption::Enable && option != SetOption::Disable)) {
        return false;
    }
    const auto fallback = _lookups->MacrotypeDefault(*attribute);
    const auto& value = attribute->GetValue();
    // The default counts only while the present value is a boolean. With a default of true, Enable
    // then gives true and Disable false.
    if (!fallback || !value || !value->Value.Is<bool>()) {
        return false;
    }
    return AttributeHelper::GetBooleanValue(*fallback) == (option == SetOption::Enable);
}

void WidgetPropertiesDropdownMenuItemModel::CopyFrom(const WidgetPropertiesDropdownMenuItemModel& other)
{
    Text = other.Text;
    MenuItemType = other.MenuItemType;
    ContextType = other.ContextType;
    OptionType = other.OptionType;
    _state = other._state;
    // Must follow the ContextType copy: the attribute is looked up by that type, so an earlier
    // call would change the attribute of the old one. _lookups is not copied.
    SetAssignmentType(other.GetAttributeOption());
    _selectedParameter = other._selectedParameter;
}

} // namespace PVA::GUI
