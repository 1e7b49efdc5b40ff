#pragma once

#include "model/contracts/IAttribute.h"
#include "model/contracts/IEntityWithProperties.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlSequence.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <memory>

namespace PVA::Network {

// Reading the properties and attribute values of widgets and controls alike.
class IEntityWithPropertiesExtensions {
public:
    using PropertyType = PVA::Core::Models::PropertyType;
    using AttributeType = PVA::Core::Models::AttributeType;

    // The first property of that type; null when none.
    static std::shared_ptr<PVA::Core::Models::IProperty> GetProperty(const PVA::Core::Models::IEntityWithProperties& entity,
                                                                     PropertyType propertyType);
    // The General property's Focused value as a boolean; false when anything is missing.
    static bool GetFocusedAttributeValue(const PVA::Core::Models::IEntityWithProperties& entity);
    // Every attribute of every property, lazily, in list order. The entity must outlive the walk.
    static PVA::Core::Models::LazySequence<std::shared_ptr<PVA::Core::Models::IAttribute>> GetAttributes(
        const PVA::Core::Models::IEntityWithProperties& entity);
    // T's default when the property or the attribute is missing.
    template <class T>
    static T GetAttributeValue(const PVA::Core::Models::IEntityWithProperties& entity, PropertyType propertyType,
                               AttributeType attributeType)
    {
        const auto property = GetProperty(entity, propertyType);
        const auto attribute = property ? property->GetAttribute(attributeType) : nullptr;
        return attribute ? attribute->template GetValue<T>() : T{};
    }
};

} // namespace PVA::Network
