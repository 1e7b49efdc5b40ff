#pragma once

#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "model/values/AttributeValue.h"

#include <memory>
#include <string>

namespace PVA::Control::Dynamic {

// One attribute value to put into a dynamic control. Two entries are equal when they aim at the
// same property and attribute type.
class DynamicControlTargetAttributeData {
public:
    std::string TargetControlUid;
    std::string RawValue;
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    std::shared_ptr<PVA::Core::Models::AttributeValue> AttributeValue;

    DynamicControlTargetAttributeData() = default;
    DynamicControlTargetAttributeData(PVA::Core::Models::PropertyType propertyType,
                                      PVA::Core::Models::AttributeType attributeType,
                                      std::shared_ptr<PVA::Core::Models::AttributeValue> value, std::string targetControlUid,
                                      std::string rawValue);
    // A new holder with the same value, the two types, the target uid and the raw value.
    DynamicControlTargetAttributeData(const DynamicControlTargetAttributeData& other);
    DynamicControlTargetAttributeData& operator=(const DynamicControlTargetAttributeData&) = delete;

    bool Equals(const DynamicControlTargetAttributeData* other) const;
    // Takes the other's value holder itself, its target uid and its raw value.
    void CopyDataFrom(const DynamicControlTargetAttributeData& other);
    std::string ToString() const;
};

} // namespace PVA::Control::Dynamic
