#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Which component of a size is meant.
enum class GSizeProp : std::int32_t {
    None = 0,
    Width = 1,
    Height = 2,
    Both = 3,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::GSizeProp> {
    static constexpr std::array<EnumMember<PVA::Core::Models::GSizeProp>, 4> Members{{
        {PVA::Core::Models::GSizeProp::None, "None"},
        {PVA::Core::Models::GSizeProp::Width, "Width"},
        {PVA::Core::Models::GSizeProp::Height, "Height"},
        {PVA::Core::Models::GSizeProp::Both, "Both"},
    }};
};
