/*
 * Builds a template attribute from a network record and lets a gateway overwrite its value later,
 * both through the same conversion to client form.
 */
#include "model/presets/ControlPresetAttribute.h"

#include "model/services/AttributeHelper.h"
#include "model/values/ActionAttributeValue.h"
#include "network/models/NetworkEntityModelAttribute.h"

namespace PVA::Core::Models {

ControlPresetAttribute::ControlPresetAttribute(const PVA::Network::NetworkEntityModelAttribute& record)
    : IsEnabled(record.IsEnabled), AttributeType(record.AttributeType)
{
    // Only an ActionAttributeValue carries an action type. A record without a value yields null
    // here and a default DynamicValue below.
    const auto* action = dynamic_cast<const ActionAttributeValue*>(record.AttributeValue.get());
    const DynamicValue value = record.AttributeValue ? record.AttributeValue->Value : DynamicValue();
    SetAttributeValueFromNetwork(record.AttributeType, action ? action->ActionType : ActionType::None, value, std::nullopt);
}

// The given type steers the conversion but is not stored in AttributeType, so callers pass the
// type this attribute already has.
void ControlPresetAttribute::SetAttributeValueFromNetwork(PVA::Core::Models::AttributeType attributeType,
                                                          PVA::Core::Models::ActionType actionType, const DynamicValue& value,
                                                          std::optional<std::string> gatewayUid)
{
    // Replaced on each call, so nullopt clears an earlier gateway.
    GatewayUid = std::move(gatewayUid);
    ActionType = attributeType == AttributeType::Action ? actionType : ActionType::None;
    AttributeValue = Services::AttributeHelper::ConvertNetworkAttributeValueToClient(attributeType, value);
}

} // namespace PVA::Core::Models
