#pragma once

#include "model/enums/AttributeType.h"
#include "model/values/AttributeValue.h"

#include <memory>

namespace PVA::Network {

// One attribute of a desktop entity record.
class NetworkEntityModelAttribute {
public:
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    bool IsEnabled = true;
    // An ActionAttributeValue for an action.
    std::shared_ptr<PVA::Core::Models::AttributeValue> AttributeValue;
};

} // namespace PVA::Network
