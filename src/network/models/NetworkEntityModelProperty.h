#pragma once

#include "model/enums/PropertyType.h"
#include "network/models/NetworkEntityModelAttribute.h"

#include <optional>
#include <vector>

namespace PVA::Network {

// One property of a desktop entity record; ParentProperty is None unless it is a sub-property,
// InnerProperty None unless it is a sub-property's inner property.
class NetworkEntityModelProperty {
public:
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType ParentProperty = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType InnerProperty = PVA::Core::Models::PropertyType::None;
    std::optional<std::vector<NetworkEntityModelProperty>> SubProperties;
    std::vector<NetworkEntityModelAttribute> Attributes;

    // The first attribute of the type; null when there is none.
    NetworkEntityModelAttribute* GetAttribute(PVA::Core::Models::AttributeType type)
    {
        for (auto& attribute : Attributes) {
            if (attribute.AttributeType == type) {
                return &attribute;
            }
        }
        return nullptr;
    }
};

} // namespace PVA::Network
