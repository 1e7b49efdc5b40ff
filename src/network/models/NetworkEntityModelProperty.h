#pragma once

#include "model/enums/PropertyType.h"
#include "network/models/NetworkEntityModelAttribute.h"

#include <vector>

namespace PVA::Network {

// One property of a desktop entity record; ParentProperty is None unless it is a sub-property.
class NetworkEntityModelProperty {
public:
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType ParentProperty = PVA::Core::Models::PropertyType::None;
    std::vector<NetworkEntityModelAttribute> Attributes;
};

} // namespace PVA::Network
