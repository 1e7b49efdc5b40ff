#pragma once

#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "model/values/DynamicValue.h"

#include <memory>

namespace PVA::Core::Models {

class IAttribute;

// What an attribute tells its property after a value change.
struct AttributeChangeCommandData {
    PVA::Core::Models::AttributeType AttributeType = AttributeType::None;
    PVA::Core::Models::PropertyType PropertyType = PropertyType::None;
    DynamicValue PrevValue;
    DynamicValue CurrentValue;
    bool SetDirty = false;
    // The attribute that changed.
    std::shared_ptr<IAttribute> Link;
};

} // namespace PVA::Core::Models
