#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// What a control filter filters.
enum class ControlFilterType : std::int32_t {
    None = 0,
    ContentType = 1,
    ApplicationHash = 2,
    GraphContent = 3,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::ControlFilterType> {
    static constexpr std::array<EnumMember<PVA::Core::Models::ControlFilterType>, 4> Members{{
        {PVA::Core::Models::ControlFilterType::None, "None"},
        {PVA::Core::Models::ControlFilterType::ContentType, "ContentType"},
        {PVA::Core::Models::ControlFilterType::ApplicationHash, "ApplicationHash"},
        {PVA::Core::Models::ControlFilterType::GraphContent, "GraphContent"},
    }};
};
