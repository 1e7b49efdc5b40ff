#include "plugins/PropertyMacrotypeFindData.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/presets/ControlPreset.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"

#include <algorithm>

namespace PVA::Network {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlModel;
using PVA::Core::Models::ControlPreset;
using PVA::Core::Models::PropertyType;

namespace {

// The first control, itself included, on the way up whose IsCompound is set.
const ControlModel* CompoundBase(const ControlModel& control)
{
    if (control.IsCompound) {
        return &control;
    }
    for (auto parent = control.ParentControl(); parent; parent = parent->ParentControl()) {
        if (parent->IsCompound) {
            return parent.get();
        }
    }
    return nullptr;
}

// The control-dependent fields, shared by the attribute and the control-gateway keys.
void FillFromControl(PropertyMacrotypeFindData& key, const ControlModel* control)
{
    if (!control) {
        key.Version = "9";
        key.ControlType = PVA::Core::Models::ControlType::Widget;
        return;
    }
    key.Version = control->CreatedFromMacrotype ? control->CreatedFromMacrotype->UIVersionPVA : std::string("0");
    key.ControlType = control->GetControlType();
    key.IsCompoundChild = control->IsCompoundChild();
    const auto* base = CompoundBase(*control);
    key.CompoundParent = ControlMacrotypeFindData::FromControl(base);
    const auto parent = control->ParentControl();
    if (key.IsCompoundChild && parent) {
        key.childIndex = ControlMacrotypeExtensions::PositionAmongSameType(parent->Children(), *control, control->GetControlType(), &ControlModel::GetControlType);
    }
}

void FillTypes(PropertyMacrotypeFindData& key, PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    key.PropertyType = propertyType;
    key.AttributeType = propertyType == PropertyType::Action ? AttributeType::Action : attributeType;
    key.ActionType = actionType;
}

} // namespace

PropertyMacrotypeFindData PropertyMacrotypeFindData::FromAttribute(const PVA::Core::Models::IAttribute& attribute, const ControlModel* control)
{
    PropertyMacrotypeFindData key;
    const auto property = attribute.GetProperty();
    FillTypes(key, property ? property->GetPropertyType() : PropertyType::None, attribute.GetAttributeType(), attribute.GetActionType());
    FillFromControl(key, control);
    if (!control) {
        key.CompoundParent = {PVA::Core::Models::ControlType::None, std::uint32_t{0}};
    }
    key.ControlParamUid = attribute.ControlParamUID();
    return key;
}

PropertyMacrotypeFindData PropertyMacrotypeFindData::FromGateway(const GatewayParamItemWrapper& gateway, const ControlModel* control)
{
    PropertyMacrotypeFindData key;
    FillTypes(key, gateway.PropertyType, gateway.AttributeType, gateway.ActionType);
    FillFromControl(key, control);
    if (!control) {
        key.CompoundParent = {PVA::Core::Models::ControlType::None, std::uint32_t{0}};
    }
    key.ControlParamUid = gateway.ControlParamUid();
    return key;
}

PropertyMacrotypeFindData PropertyMacrotypeFindData::FromGateway(const GatewayParamItemWrapper& gateway, const ControlPreset* preset)
{
    PropertyMacrotypeFindData key;
    FillTypes(key, gateway.PropertyType, gateway.AttributeType, gateway.ActionType);
    key.ControlParamUid = gateway.ControlParamUid();
    if (!preset) {
        key.Version = "9";
        key.ControlType = PVA::Core::Models::ControlType::Widget;
        return key;
    }
    key.Version = preset->GetPresetUiVersion();
    key.ControlType = preset->ControlType();
    const auto top = preset->TopParent();
    if (top) {
        key.IsCompoundChild = top->IsCompound();
        key.CompoundParent = ControlMacrotypeFindData::FromPreset(*top);
    }
    const auto parent = preset->Parent();
    if (key.IsCompoundChild && parent) {
        key.childIndex = ControlMacrotypeExtensions::PositionAmongSameType(parent->Children(), *preset, preset->ControlType(), &ControlPreset::ControlType);
    }
    return key;
}

bool PropertyMacrotypeFindData::operator==(const PropertyMacrotypeFindData& other) const
{
    return Version == other.Version && ActionType == other.ActionType && AttributeType == other.AttributeType &&
           PropertyType == other.PropertyType && ControlType == other.ControlType && childIndex == other.childIndex &&
           CompoundParent == other.CompoundParent && ControlParamUid == other.ControlParamUid;
}

std::int32_t PropertyMacrotypeFindData::GetHashCode() const
{
    std::uint32_t hash = 529u * static_cast<std::uint32_t>(ControlType);
    hash += 279841u * static_cast<std::uint32_t>(AttributeType);
    hash += 148035889u * Version.VersionInt();
    hash += 6436343u * static_cast<std::uint32_t>(ActionType);
    hash += 12167u * static_cast<std::uint32_t>(PropertyType);
    hash += 23u * static_cast<std::uint32_t>(childIndex);
    hash += static_cast<std::uint32_t>(CompoundParent.GetHashCode());
    hash += 2047457751u;
    return static_cast<std::int32_t>(hash);
}

} // namespace PVA::Network
