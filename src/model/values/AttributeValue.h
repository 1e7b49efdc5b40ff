#pragma once

#include "model/values/DynamicValue.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {

// The holder of an attribute's value. Holders are shared: an attribute writes new values into
// the holder it has, so every party holding it sees them.
class AttributeValue {
public:
    DynamicValue Value;

    AttributeValue() = default;
    explicit AttributeValue(DynamicValue value) : Value(std::move(value)) {}
    AttributeValue(const AttributeValue& other) = default;
    AttributeValue& operator=(const AttributeValue&) = default;
    virtual ~AttributeValue() = default;

    // A new holder of the empty kind on every call; there is no shared instance.
    static std::shared_ptr<AttributeValue> Empty();

    // The value's own text; "Null" when there is no value.
    virtual std::string ToString() const;
    // A member-wise copy of the same kind.
    virtual std::shared_ptr<AttributeValue> Clone() const;
    // The value itself, except that a text yields the empty text.
    virtual DynamicValue GetDefaultValue() const;
    // Whether this holder only marks that nothing has been assigned yet.
    virtual bool IsEmptyKind() const { return false; }
};

} // namespace PVA::Core::Models
