#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Models {

// Which part of a graph a filter shows.
enum class GraphControlFilter : std::int32_t {
    None = 0,
    Caption = 1,
    ValueBar = 2,
    ValueLabel = 3,
};

} // namespace PVA::Core::Models

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Models::GraphControlFilter> {
    static constexpr std::array<EnumMember<PVA::Core::Models::GraphControlFilter>, 4> Members{{
        {PVA::Core::Models::GraphControlFilter::None, "None"},
        {PVA::Core::Models::GraphControlFilter::Caption, "Caption"},
        {PVA::Core::Models::GraphControlFilter::ValueBar, "ValueBar"},
        {PVA::Core::Models::GraphControlFilter::ValueLabel, "ValueLabel"},
    }};
};
