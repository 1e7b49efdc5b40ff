#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Which edge of its parent a control sticks to.
enum class ControlAnchorOption : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Bottom = 3,
    Top = 4,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ControlAnchorOption> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ControlAnchorOption>, 5> Members{{
        {PVA::Core::Models::ControlAnchorOption::None, "None"},
        {PVA::Core::Models::ControlAnchorOption::Left, "Left"},
        {PVA::Core::Models::ControlAnchorOption::Right, "Right"},
        {PVA::Core::Models::ControlAnchorOption::Bottom, "Bottom"},
        {PVA::Core::Models::ControlAnchorOption::Top, "Top"},
    }};
};
