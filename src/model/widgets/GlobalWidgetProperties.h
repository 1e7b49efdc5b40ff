#pragma once

#include "model/enums/PropertyType.h"
#include "model/values/AttributeValue.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {

// A widget-wide property value by uid.
struct GlobalWidgetProperties {
    std::string Uid;
    PVA::Core::Models::PropertyType PropertyType = PropertyType::None;
    std::shared_ptr<PVA::Core::Models::AttributeValue> AttributeValue;
};

} // namespace PVA::Core::Models
