/*
 * Gives the base holder its text, copies and default value.
 */
#include "model/values/AttributeValue.h"

#include "model/values/EmptyAttributeValue.h"

namespace PVA::Core::Models {

std::shared_ptr<AttributeValue> AttributeValue::Empty()
{
    return std::make_shared<EmptyAttributeValue>();
}

std::string AttributeValue::ToString() const
{
    return Value.HasValue() ? Value.ToString() : "Null";
}

std::shared_ptr<AttributeValue> AttributeValue::Clone() const
{
    // Each derived kind needs its own override, since this line would slice it to a plain
    // AttributeValue.
    return std::make_shared<AttributeValue>(*this);
}

DynamicValue AttributeValue::GetDefaultValue() const
{
    // Only texts are blanked; numbers, colors and other kinds return their current value.
    if (Value.Is<std::string>()) {
        return std::string();
    }
    return Value;
}

} // namespace PVA::Core::Models
