#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/values/AttributeValue.h"

#include <memory>

namespace PVA::Network {

// One attribute of a desktop entity record.
class NetworkEntityModelAttribute {
public:
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    PVA::Core::Models::ActionType ActionType = PVA::Core::Models::ActionType::None;
    bool IsEnabled = true;
    bool IsExternal = false;
    bool IsEditable = false;
    // An ActionAttributeValue for an action.
    std::shared_ptr<PVA::Core::Models::AttributeValue> AttributeValue;
};

} // namespace PVA::Network
