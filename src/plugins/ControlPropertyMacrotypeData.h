#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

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
