/*
 * Carries one value meant for a dynamic control and defines how such an entry is copied, compared
 * and printed. The copy constructor gives the new entry a value holder of its own, while
 * CopyDataFrom shares the other entry's holder, so the choice between them decides whether a later
 * write to the holder shows up in both.
 */
#include "model/controls/DynamicControlTargetAttributeData.h"

#include "foundation/utils/EnumText.h"

namespace PVA::Control::Dynamic {

using PVA::Core::Models::EnumText;

DynamicControlTargetAttributeData::DynamicControlTargetAttributeData(
    PVA::Core::Models::PropertyType propertyType, PVA::Core::Models::AttributeType attributeType,
    std::shared_ptr<PVA::Core::Models::AttributeValue> value, std::string targetControlUid, std::string rawValue)
    : TargetControlUid(std::move(targetControlUid)), RawValue(std::move(rawValue)), PropertyType(propertyType),
      AttributeType(attributeType), AttributeValue(std::move(value))
{
}

// A source without a holder yields a copy with a fresh holder around a default DynamicValue, so
// AttributeValue is non-null after copying.
DynamicControlTargetAttributeData::DynamicControlTargetAttributeData(const DynamicControlTargetAttributeData& other)
    : TargetControlUid(other.TargetControlUid), RawValue(other.RawValue), PropertyType(other.PropertyType),
      AttributeType(other.AttributeType),
      AttributeValue(std::make_shared<PVA::Core::Models::AttributeValue>(
          other.AttributeValue ? other.AttributeValue->Value : PVA::Core::Models::DynamicValue()))
{
}

bool DynamicControlTargetAttributeData::Equals(const DynamicControlTargetAttributeData* other) const
{
    if (other == nullptr) {
        return false;
    }
    // Value, raw text and target uid stay out of the test: entries holding 1 and 2 for the same
    // property and attribute type are equal.
    return other == this || (PropertyType == other->PropertyType && AttributeType == other->AttributeType);
}

void DynamicControlTargetAttributeData::CopyDataFrom(const DynamicControlTargetAttributeData& other)
{
    // PropertyType and AttributeType keep their old values, so copying from an entry that is not
    // Equal files its value under a different attribute.
    AttributeValue = other.AttributeValue;
    TargetControlUid = other.TargetControlUid;
    RawValue = other.RawValue;
}

std::string DynamicControlTargetAttributeData::ToString() const
{
    return "PropertyType: " + EnumText(PropertyType) + ", AttributeType: " + EnumText(AttributeType) +
           ", Value: " + (AttributeValue ? AttributeValue->ToString() : std::string("Null")) +
           ", TargetControlUid: " + TargetControlUid + ", RawValue: " + RawValue;
}

} // namespace PVA::Control::Dynamic
