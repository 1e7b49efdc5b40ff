#pragma once

#include "model/attributes/Attribute.h"

#include <optional>

namespace PVA::Core::Models {

// Its value is an ActionAttributeValue; the plugin parameter flows into it.
class ActionAttribute final : public AttributeOf<ActionAttribute> {
public:
    ActionAttribute() : AttributeOf(AttributeType::Action) {}
    ActionAttribute(const ActionAttribute&) = default;

    // The action of the held value when it is an ActionAttributeValue.
    std::optional<PVA::Core::Models::ActionType> ActionType() const;
};

} // namespace PVA::Core::Models
