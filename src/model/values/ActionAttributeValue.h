#pragma once

#include "model/enums/ActionType.h"
#include "model/values/AttributeValue.h"

namespace PVA::Core::Models {

// The value of an Action attribute; the action the attribute triggers is its ActionType.
class ActionAttributeValue final : public AttributeValue {
public:
    PVA::Core::Models::ActionType ActionType = ActionType::None;

    ActionAttributeValue() = default;
    ActionAttributeValue(PVA::Core::Models::ActionType type, DynamicValue value)
        : AttributeValue(std::move(value)), ActionType(type)
    {
    }

    std::shared_ptr<AttributeValue> Clone() const override;
};

} // namespace PVA::Core::Models
