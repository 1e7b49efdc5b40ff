#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// Whether a control chooses a filter value or receives filtered content.
enum class ControlFilterMode : std::int32_t {
    None = 0,
    FilterControl = 1,
    ReceiverControl = 2,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::ControlFilterMode> {
    static constexpr std::array<EnumMember<PVA::Network::ControlFilterMode>, 3> Members{{
        {PVA::Network::ControlFilterMode::None, "None"},
        {PVA::Network::ControlFilterMode::FilterControl, "FilterControl"},
        {PVA::Network::ControlFilterMode::ReceiverControl, "ReceiverControl"},
    }};
};
