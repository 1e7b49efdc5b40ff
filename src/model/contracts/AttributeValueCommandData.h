#pragma once

#include "model/values/AttributeValue.h"

#include <memory>

namespace PVA::Core::Models {

// A value to set on an attribute and whether it came from outside the editor.
struct AttributeValueCommandData {
    std::shared_ptr<AttributeValue> val;
    bool isExternal = false;
};

} // namespace PVA::Core::Models
