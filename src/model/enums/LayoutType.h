#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Kind of layout.
enum class LayoutType : std::int32_t {
    // Zero is None, so a value-initialized LayoutType{} means no layout kind.
    None = 0,
    Application = 1,
};

} // namespace PVA::Core::Models

// Specialized at global scope because MerrowinLab::EnumTraits cannot be specialized from inside
// PVA::Core::Models.
template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::LayoutType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::LayoutType>, 2> Members{{
        {PVA::Core::Models::LayoutType::None, "None"},
        {PVA::Core::Models::LayoutType::Application, "Application"},
    }};
};
