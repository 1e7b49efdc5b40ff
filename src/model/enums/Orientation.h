#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Direction of a control's scrolling or layout.
enum class Orientation : std::int32_t {
    // There is no None here: a value-initialized Orientation{} is zero and therefore Vertical.
    Vertical = 0,
    Horizontal = 1,
};

} // namespace PVA::Core::Models

// Pairs both directions with their names; a renamed enumerator needs its string changed by hand,
// since nothing ties the two together.
template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::Orientation> {
    static constexpr std::array<EnumMember<PVA::Core::Models::Orientation>, 2> Members{{
        {PVA::Core::Models::Orientation::Vertical, "Vertical"},
        {PVA::Core::Models::Orientation::Horizontal, "Horizontal"},
    }};
};
