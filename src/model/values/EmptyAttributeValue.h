#pragma once

#include "model/values/AttributeValue.h"

namespace PVA::Core::Models {

// Marks that no value has been assigned yet: the first value set replaces this holder.
class EmptyAttributeValue final : public AttributeValue {
public:
    std::shared_ptr<AttributeValue> Clone() const override;
    DynamicValue GetDefaultValue() const override;
    bool IsEmptyKind() const override { return true; }
};

} // namespace PVA::Core::Models
