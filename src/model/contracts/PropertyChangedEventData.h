#pragma once

#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

namespace PVA::Core::Models {

// What a control or widget tells its observers when an attribute of one of its properties changed.
struct PropertyChangedEventData {
    PVA::Core::Models::PropertyType PropertyType = PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = AttributeType::None;

    friend bool operator==(const PropertyChangedEventData&, const PropertyChangedEventData&) = default;
};

} // namespace PVA::Core::Models
