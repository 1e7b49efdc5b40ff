#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// How a text that does not fit is shown.
enum class TextWrapOption : std::int32_t {
    // Zero, so a value-initialized TextWrapOption{} truncates; there is no separate unset value.
    Truncate = 0,
    Overflow = 1,
    Mask = 2,
    Wrap = 3,
    Scroll = 4,
};

} // namespace PVA::Core::Models

// Names the five options for code that works through EnumTraits. A new option needs an enumerator,
// a row here and a larger array size.
template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::TextWrapOption> {
    static constexpr std::array<EnumMember<PVA::Core::Models::TextWrapOption>, 5> Members{{
        {PVA::Core::Models::TextWrapOption::Truncate, "Truncate"},
        {PVA::Core::Models::TextWrapOption::Overflow, "Overflow"},
        {PVA::Core::Models::TextWrapOption::Mask, "Mask"},
        {PVA::Core::Models::TextWrapOption::Wrap, "Wrap"},
        {PVA::Core::Models::TextWrapOption::Scroll, "Scroll"},
    }};
};
