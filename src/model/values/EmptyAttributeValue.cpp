/*
 * Keeps copies of the empty kind empty, and gives no value as the default.
 */
#include "model/values/EmptyAttributeValue.h"

namespace PVA::Core::Models {

std::shared_ptr<AttributeValue> EmptyAttributeValue::Clone() const
{
    return std::make_shared<EmptyAttributeValue>(*this);
}

DynamicValue EmptyAttributeValue::GetDefaultValue() const
{
    return {};
}

} // namespace PVA::Core::Models
