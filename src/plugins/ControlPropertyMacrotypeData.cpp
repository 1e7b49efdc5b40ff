/*
 * Merges a parameter entry with a base entry, field by field, and inspects its dotted name. Each
 * field has its own test for being unset, so the base only fills gaps.
 */
#include "plugins/ControlPropertyMacrotypeData.h"

#include "foundation/utils/EnumText.h"

#include <algorithm>

namespace PVA::Core::Services {

namespace {

template <class T>
void FillIf(bool empty, T& field, const T& base)
{
    if (empty) {
        field = base;
    }
}

} // namespace

bool ControlPropertyMacrotypeData::HasInnerProperty() const
{
    // Dots plus one is the part count: "Value.Text.Color" has 3 parts and gives false; a fourth
    // part gives true.
    return std::count(ControlParamName.begin(), ControlParamName.end(), '.') + 1 > 3;
}

void ControlPropertyMacrotypeData::CopyToEmptyValues(const ControlPropertyMacrotypeData* base)
{
    if (!base) {
        return;
    }
    const auto zero = MerrowinLab::Utils::Decimal::FromInt64(0);
    FillIf(name.empty(), name, base->name);
    FillIf(!defaultValue.HasValue(), defaultValue, base->defaultValue);
    // False counts as unset for these three flags, so an entry cannot switch off a base's true.
    FillIf(!isEditable, isEditable, base->isEditable);
    FillIf(!isEnabled, isEnabled, base->isEnabled);
    FillIf(!isSubProperty, isSubProperty, base->isSubProperty);
    FillIf(ControlParamName.empty(), ControlParamName, base->ControlParamName);
    FillIf(ControlParamUID.empty(), ControlParamUID, base->ControlParamUID);
    // Here true is the unset state: the result stays nullable only when both entries are.
    FillIf(isNullable, isNullable, base->isNullable);
    FillIf(NumericPrecision == 0, NumericPrecision, base->NumericPrecision);
    FillIf(NumericScale == 0, NumericScale, base->NumericScale);
    FillIf(Length == 0, Length, base->Length);
    // A bound of exactly 0 takes the base's bound, while the absent-bound limits are kept.
    FillIf(RangeLowest == zero, RangeLowest, base->RangeLowest);
    FillIf(RangeHighest == zero, RangeHighest, base->RangeHighest);
    // 0 is setToDefaultValue, so that choice yields to the base's instruction.
    FillIf(OutOfRangeInstruction == 0, OutOfRangeInstruction, base->OutOfRangeInstruction);
    FillIf(ControlParamType.empty(), ControlParamType, base->ControlParamType);
    FillIf(ParentProperty == Models::PropertyType::None, ParentProperty, base->ParentProperty);
    FillIf(InnerProperty == Models::PropertyType::None, InnerProperty, base->InnerProperty);
    FillIf(AttributeType == Models::AttributeType::None, AttributeType, base->AttributeType);
    FillIf(PropertyType == Models::PropertyType::None, PropertyType, base->PropertyType);
    FillIf(ActionType == Models::ActionType::None, ActionType, base->ActionType);
}

std::string ControlPropertyMacrotypeData::ToString() const
{
    const auto type = Models::EnumText(AttributeType);
    return "name: " + name + "; ControlParamName: " + ControlParamName + ", AttributeType: " + type;
}

} // namespace PVA::Core::Services
