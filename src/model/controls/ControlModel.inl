#pragma once

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"

namespace PVA::Core::Models {

template <class T>
T ControlModel::GetAttributeValue(PropertyType property, AttributeType attribute) const
{
    const auto prop = GetProperty(property);
    const auto attr = prop ? prop->GetAttribute(attribute) : nullptr;
    return attr ? attr->template GetValue<T>() : T{};
}

} // namespace PVA::Core::Models
