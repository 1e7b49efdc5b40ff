#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Where a node stands between creation in the editor and saving.
enum class EntityLifetimeState : std::int32_t {
    Default = 0,
    New = 1,
    Temporary = 2,
    TemporaryCloned = 3,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::EntityLifetimeState> {
    static constexpr std::array<EnumMember<PVA::Core::Models::EntityLifetimeState>, 4> Members{{
        {PVA::Core::Models::EntityLifetimeState::Default, "Default"},
        {PVA::Core::Models::EntityLifetimeState::New, "New"},
        {PVA::Core::Models::EntityLifetimeState::Temporary, "Temporary"},
        {PVA::Core::Models::EntityLifetimeState::TemporaryCloned, "TemporaryCloned"},
    }};
};
