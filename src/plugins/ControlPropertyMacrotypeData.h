#pragma once

#include "foundation/utils/Decimal.h"
#include "foundation/utils/EnumTraits.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "model/values/DynamicValue.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace PVA::Core::Services {

// One parameter of a control or widget macrotype.
class ControlPropertyMacrotypeData {
public:
    // What a macrotype asks for when a value leaves its range.
    enum class OutOfRangeInstrictions : std::int32_t {
        setToDefaultValue = 0,
        fail = 1,
        rtrim = 2,
        ltrim = 3,
        pass = 4,
    };

    // A readable name, for diagnostics.
    std::string name;
    // The default value in network form; no value when the catalogue gives none.
    PVA::Core::Models::DynamicValue defaultValue;
    bool isEditable = false;
    bool isEnabled = false;
    bool isSubProperty = false;
    // Dot-separated enumeration member names: "Text.Color", "Value.Text.Color", "Action.Tap".
    std::string ControlParamName;
    std::string ControlParamUID;
    bool isNullable = true;
    // Most characters left of the decimal point; 0 or less means no limit.
    std::int32_t NumericPrecision = 10;
    // Most characters right of the decimal point; 0 or less means no limit.
    std::int32_t NumericScale = 4;
    // Most characters of a text.
    std::int32_t Length = 4096;
    // The lowest and highest 64-bit integers mark an absent bound.
    MerrowinLab::Utils::Decimal RangeLowest = MerrowinLab::Utils::Decimal::FromInt64(std::numeric_limits<std::int64_t>::min());
    MerrowinLab::Utils::Decimal RangeHighest = MerrowinLab::Utils::Decimal::FromInt64(std::numeric_limits<std::int64_t>::max());
    // An OutOfRangeInstrictions value.
    std::int32_t OutOfRangeInstruction = static_cast<std::int32_t>(OutOfRangeInstrictions::pass);
    // The desktop's type name of the parameter.
    std::string ControlParamType;

    // Derived from ControlParamName when the catalogue is parsed; never read from the file.
    PVA::Core::Models::PropertyType ParentProperty = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::PropertyType InnerProperty = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::AttributeType AttributeType = PVA::Core::Models::AttributeType::None;
    PVA::Core::Models::PropertyType PropertyType = PVA::Core::Models::PropertyType::None;
    PVA::Core::Models::ActionType ActionType = PVA::Core::Models::ActionType::None;

    // ControlParamName has more than three dot-separated parts.
    bool HasInnerProperty() const;
    // Fills the fields that hold their "empty" value from the base entry; the record defaults
    // (10, 4, 4096, the range limits, pass) do not count as empty.
    void CopyToEmptyValues(const ControlPropertyMacrotypeData* base);
    std::string ToString() const;
};

} // namespace PVA::Core::Services

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Services::ControlPropertyMacrotypeData::OutOfRangeInstrictions> {
    using E = PVA::Core::Services::ControlPropertyMacrotypeData::OutOfRangeInstrictions;
    static constexpr std::array<EnumMember<E>, 5> Members{{
        {E::setToDefaultValue, "setToDefaultValue"},
        {E::fail, "fail"},
        {E::rtrim, "rtrim"},
        {E::ltrim, "ltrim"},
        {E::pass, "pass"},
    }};
};
