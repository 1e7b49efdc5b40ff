#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/values/DynamicValue.h"

#include <optional>
#include <string>

namespace PVA::Network {
class NetworkEntityModelAttribute;
} // namespace PVA::Network

namespace PVA::Core::Models {

// One attribute of a preset's template, in client form.
class ControlPresetAttribute {
public:
    bool IsEditable = false;
    bool IsEnabled = true;
    PVA::Core::Models::ActionType ActionType = ActionType::None;
    PVA::Core::Models::AttributeType AttributeType = AttributeType::None;
    std::optional<std::string> GatewayUid;
    DynamicValue AttributeValue;

    ControlPresetAttribute() = default;
    // Enabled flag, type and value of the record; IsEditable stays false.
    explicit ControlPresetAttribute(const PVA::Network::NetworkEntityModelAttribute& record);

    // Stores the value converted to client form; the action type only for an Action attribute.
    void SetAttributeValueFromNetwork(PVA::Core::Models::AttributeType attributeType, PVA::Core::Models::ActionType actionType,
                                      const DynamicValue& value, std::optional<std::string> gatewayUid);
};

} // namespace PVA::Core::Models
