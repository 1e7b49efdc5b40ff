#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// In which directions a control grows with its parent.
enum class ControlExtendOption : std::int32_t {
    None = 0,
    Horizontally = 1,
    Vertically = 2,
    BothDirections = 3,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ControlExtendOption> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ControlExtendOption>, 4> Members{{
        {PVA::Core::Models::ControlExtendOption::None, "None"},
        {PVA::Core::Models::ControlExtendOption::Horizontally, "Horizontally"},
        {PVA::Core::Models::ControlExtendOption::Vertically, "Vertically"},
        {PVA::Core::Models::ControlExtendOption::BothDirections, "BothDirections"},
    }};
};
