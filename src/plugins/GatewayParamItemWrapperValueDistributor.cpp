/*
 * Works out single texts for a gateway: its default value, its control-side value and the
 * parameter names of its two sides. Only the default value needs the macrotype manager; the other
 * methods are static and depend on their arguments alone. AttributeValueText turns an attribute
 * into the kind of text GetGatewayParamValue takes as attributeValue, where an empty text means
 * there is no value to prefer. In the methods that choose between sources, the order of the tests
 * decides which one wins.
 */
#include "plugins/GatewayParamItemWrapperValueDistributor.h"

#include "foundation/utils/EnumText.h"
#include "model/services/AttributeHelper.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamValidator.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/IAttribute.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

namespace PVA::Network {

std::string GatewayParamItemWrapperValueDistributor::GetExternalGatewayDefaultValue(const GatewayParamItemWrapper& gway,
                                                                                    const PVA::Core::Models::ControlModel* control) const
{
    // A gateway without a route never reaches the manager, so its own value comes back even when
    // it is empty.
    if (!GatewayParamValidator::IsRouteBearing(gway)) {
        return gway.Value();
    }
    // Tested before the macrotype lookup, so a default in the catalogue is not used for an array
    // parameter.
    if (PVA::Core::Services::AttributeHelper::IsArrayType(gway.PluginParamValueType())) {
        return "[]";
    }
    const auto entry = manager_.GetPropertyData(control, gway);
    // A missing entry and an entry without a default both give an empty text, so the caller cannot
    // tell them apart.
    return entry && entry->defaultValue.HasValue() ? entry->defaultValue.ToString() : std::string();
}

std::string GatewayParamItemWrapperValueDistributor::GetAttributeParamName(const PVA::Core::Services::ControlPropertyMacrotypeData& data)
{
    using PVA::Core::Models::EnumText;
    // The action wins over the attribute type when both are set: property Action with action Tap
    // gives "Action.Tap".
    return EnumText(data.PropertyType) + "." +
           (data.ActionType != PVA::Core::Models::ActionType::None ? EnumText(data.ActionType) : EnumText(data.AttributeType));
}

std::optional<std::string> GatewayParamItemWrapperValueDistributor::AttributeValueText(const PVA::Core::Models::IAttribute& attribute)
{
    const auto& value = attribute.GetValue();
    // No value object, an empty kind and an empty dynamic value all count as no value. The caller
    // gets none for them rather than an empty text.
    if (!value || value->IsEmptyKind() || !value->Value.HasValue()) {
        return std::nullopt;
    }
    return value->ToString();
}

std::string GatewayParamItemWrapperValueDistributor::GetGatewayParamValue(const std::string& pluginParamValue, PluginParamDirection direction,
                                                                         const PVA::Core::Models::ControlModel& control,
                                                                         PVA::Core::Models::ActionType actionType,
                                                                         const std::string& attributeValue)
{
    using PVA::Core::Models::ActionType;
    using PVA::Core::Models::ControlType;
    // This test comes first, so a tap on a check box inside a cloneable control gives "@id" and
    // not "@state.value".
    if (actionType != ActionType::None && control.GetSelfOrParentCloneable()) {
        return "@id";
    }
    if (actionType == ActionType::Tap
        && (control.GetControlType() == ControlType::Checkbox || control.GetControlType() == ControlType::Radiobutton)) {
        return "@state.value";
    }
    // With parameter value "5" and attribute value "7", an Output parameter gives "5" and other
    // directions give "7". An empty attribute value falls through to the parameter's value.
    if (direction != PluginParamDirection::Output && !attributeValue.empty()) {
        return attributeValue;
    }
    return pluginParamValue;
}

std::string GatewayParamItemWrapperValueDistributor::GetInputPluginParamName(const NetworkPluginParamsModel& param,
                                                                            const PVA::Core::Models::IAttribute& attribute)
{
    // The mirror of GetOutputPluginParamName: for one parameter the two methods give the
    // attribute's name and the variable name, swapped by direction. A change to one test must be
    // made in the other, or both sides get the same name.
    return param.GetPluginParamDirection() == PluginParamDirection::Output ? PVA::Core::Models::AttributeExtensions::GetAttributeParamName(attribute)
                                                                           : param.PluginParamVariableName;
}

std::string GatewayParamItemWrapperValueDistributor::GetOutputPluginParamName(const NetworkPluginParamsModel& param,
                                                                             const PVA::Core::Models::IAttribute& attribute)
{
    return param.GetPluginParamDirection() == PluginParamDirection::Output ? param.PluginParamVariableName
                                                                           : PVA::Core::Models::AttributeExtensions::GetAttributeParamName(attribute);
}

} // namespace PVA::Network
