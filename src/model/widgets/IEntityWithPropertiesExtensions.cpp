/*
 * Searches an entity's property list by type and reads attributes from what it finds. The focus
 * query builds on that search, while the attribute walk is a coroutine that goes through the list
 * itself.
 */
#include "model/widgets/IEntityWithPropertiesExtensions.h"

#include "model/services/AttributeHelper.h"

namespace PVA::Network {

std::shared_ptr<PVA::Core::Models::IProperty> IEntityWithPropertiesExtensions::GetProperty(
    const PVA::Core::Models::IEntityWithProperties& entity, PropertyType propertyType)
{
    for (const auto& property : entity.Properties()) {
        // Null entries in the list are passed over.
        if (property && property->GetPropertyType() == propertyType) {
            return property;
        }
    }
    return nullptr;
}

bool IEntityWithPropertiesExtensions::GetFocusedAttributeValue(const PVA::Core::Models::IEntityWithProperties& entity)
{
    const auto general = GetProperty(entity, PropertyType::General);
    const auto focused = general ? general->GetAttribute(AttributeType::Focused) : nullptr;
    // A null from either lookup above carries through to here, so the one test below covers a
    // missing property, attribute or value.
    const auto& holder = focused ? focused->GetValue() : nullptr;
    return holder && holder->Value.HasValue() && PVA::Core::Services::AttributeHelper::GetBooleanValue(holder->Value);
}

PVA::Core::Models::LazySequence<std::shared_ptr<PVA::Core::Models::IAttribute>> IEntityWithPropertiesExtensions::GetAttributes(
    const PVA::Core::Models::IEntityWithProperties& entity)
{
    for (const auto& property : entity.Properties()) {
        for (const auto& attribute : property->GetAttributes()) {
            co_yield attribute;
        }
    }
}

} // namespace PVA::Network
