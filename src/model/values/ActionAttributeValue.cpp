/*
 * Copies the holder together with its ActionType, which the base Clone would lose.
 */
#include "model/values/ActionAttributeValue.h"

namespace PVA::Core::Models {

std::shared_ptr<AttributeValue> ActionAttributeValue::Clone() const
{
    return std::make_shared<ActionAttributeValue>(*this);
}

} // namespace PVA::Core::Models
