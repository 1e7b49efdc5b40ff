#pragma once

#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "network/models/NetworkEntityModelAttribute.h"

#include <utility>
#include <vector>

namespace PVA::Network {

// One property of a desktop entity record; ParentProperty is None unless it is a sub-property.
class NetworkEntityModelProperty {
public:
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType ParentProperty = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType InnerProperty = PVA::Core::Models::PropertyType::None;
    std::vector<NetworkEntityModelProperty> SubProperties;
    std::vector<NetworkEntityModelAttribute> Attributes;

    // The first attribute of that type, or null.
    const NetworkEntityModelAttribute* GetAttribute(PVA::Core::Models::AttributeType type) const;
    NetworkEntityModelAttribute* GetAttribute(PVA::Core::Models::AttributeType type)
    {
        return const_cast<NetworkEntityModelAttribute*>(std::as_const(*this).GetAttribute(type));
    }
};

} // namespace PVA::Network
