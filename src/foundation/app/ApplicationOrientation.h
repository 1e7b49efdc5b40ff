#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::States {

// The screen orientation the app works in: landscape (L) or portrait (P); None and Any only in queries.
enum class ApplicationOrientation : std::int32_t {
    L = 0,
    P = 1,
    None = 2,
    Any = 3,
};

} // namespace PVA::Core::States

template <>
struct MerrowinLab::EnumTraits<PVA::Core::States::ApplicationOrientation> {
    static constexpr std::array<EnumMember<PVA::Core::States::ApplicationOrientation>, 4> Members{{
        {PVA::Core::States::ApplicationOrientation::L, "L"},
        {PVA::Core::States::ApplicationOrientation::P, "P"},
        {PVA::Core::States::ApplicationOrientation::None, "None"},
        {PVA::Core::States::ApplicationOrientation::Any, "Any"},
    }};
};
