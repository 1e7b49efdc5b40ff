#pragma once

#include "model/contracts/IAttribute.h"
#include "model/enums/AttributeType.h"

#include <memory>

namespace PVA::Core::Models {

// The plugin parameter value types each attribute type accepts at construction. The sets are
// shared and never change; an attribute given other names gets a set of its own.
class AttributeValueTypeNames {
public:
    static std::shared_ptr<const ValueTypeNameSet> For(AttributeType type);
};

} // namespace PVA::Core::Models
