#pragma once

#include "model/properties/Property.h"

namespace PVA::Core::Models {

class IEntityWithProperties;

// Makes the property kind of a PropertyType and attaches it to its owner. It makes no
// attributes: a new property is empty until its builder fills it.
class Property::CustomFactory {
public:
    // A type the factory does not build yields a DefaultProperty that is neither parented nor
    // added to the owner; a null owner leaves any property parentless.
    std::shared_ptr<IProperty> Create(PVA::Core::Models::PropertyType type, const std::shared_ptr<IEntityWithProperties>& parent);
};

} // namespace PVA::Core::Models
