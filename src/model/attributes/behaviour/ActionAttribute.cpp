/*
 * Reads the action through a dynamic_cast of the held value, so a missing value and one of another
 * class both give nullopt.
 */
#include "model/attributes/behaviour/ActionAttribute.h"

#include "model/values/ActionAttributeValue.h"

namespace PVA::Core::Models {

std::optional<PVA::Core::Models::ActionType> ActionAttribute::ActionType() const
{
    const auto* action = dynamic_cast<const ActionAttributeValue*>(GetValue().get());
    if (action == nullptr) {
        return std::nullopt;
    }
    return action->ActionType;
}

} // namespace PVA::Core::Models
