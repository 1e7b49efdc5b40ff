#include "plugins/AttributeDefaultValueTools.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "model/services/AttributeHelper.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/IAttributeValueCommands.h"

#include <array>

namespace PVA::Network {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Core::Services::AttributeHelper;

namespace {

std::shared_ptr<PVA::Core::Models::IAttribute> AttributeOf(const PVA::Core::Models::ControlModel& control, PropertyType propertyType,
                                                          AttributeType attributeType)
{
    for (const auto& property : control.Properties()) {
        if (property->GetPropertyType() == propertyType) {
            return property->GetAttribute(attributeType);
        }
    }
    return nullptr;
}

} // namespace

void AttributeDefaultValueTools::ResetAttributeValueToDefault(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                              const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute) const
{
    if (!attribute || !control) {
        return;
    }
    AttributeHelper::TryRemovePluginLink(*control, attribute);
    AttributeHelper::TryRemoveAsset(*control, *attribute);
    const auto property = attribute->GetProperty();
    const auto propertyType = property ? property->GetPropertyType() : PropertyType::None;
    const auto entry = manager_.GetPropertyData(*attribute);
    if (!entry) {
        MerrowinLab::Utils::AppLogger::PrintError("Macrotype data not found for control: " + control->Uid() + ", property: " +
                                                  PVA::Core::Models::EnumText(propertyType) + ", attribute: " +
                                                  PVA::Core::Models::EnumText(attribute->GetAttributeType()));
        return;
    }
    PVA::Core::Models::DynamicValue value;
    try {
        value = AttributeHelper::ConvertNetworkAttributeValueToClient(attribute->GetAttributeType(), entry->defaultValue);
    } catch (const std::exception& error) {
        // A catalogue default that is no value of its kind leaves the attribute as it is.
        MerrowinLab::Utils::AppLogger::PrintError(std::string("ResetAttributeValueToDefault: unreadable default: ") + error.what());
        return;
    }
    const auto parent = control->ParentControl();
    if (control->IsCloneable() && attribute->GetAttributeType() != AttributeType::Cloneable && parent) {
        for (const auto& clone : parent->GetVisibleChildren()) {
            if (clone && clone->ControlRole() == PVA::Control::Dynamic::ControlRole::Slave) {
                if (const auto same = AttributeOf(*clone, propertyType, attribute->GetAttributeType())) {
                    commands_.SetAttributeValue(same, value);
                }
            }
        }
    }
    commands_.SetAttributeValue(attribute, value);
    if (attribute->GetActionType() == ActionType::Tap) {
        constexpr std::array<std::pair<PropertyType, AttributeType>, 4> companions{{
            {PropertyType::Info, AttributeType::Text},
            {PropertyType::Repeat, AttributeType::RepeatTimeSpan},
            {PropertyType::Repeat, AttributeType::DisableTimeSpan},
            {PropertyType::Repeat, AttributeType::DisableCycles},
        }};
        for (const auto& [companionProperty, companionAttribute] : companions) {
            if (const auto companion = AttributeOf(*control, companionProperty, companionAttribute)) {
                ResetAttributeValueToDefault(control, companion);
            }
        }
    }
}

} // namespace PVA::Network
