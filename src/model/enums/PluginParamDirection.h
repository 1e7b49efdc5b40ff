#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// Which way a plugin parameter's value flows.
enum class PluginParamDirection : std::int32_t {
    None = 0,
    Input = 1,
    Output = 2,
    // Equals Input and Output combined as bits (1 | 2 = 3). As a scoped enum it has no built-in |
    // or &, so testing one direction needs a cast to the integer type.
    Both = 3,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::PluginParamDirection> {
    static constexpr std::array<EnumMember<PVA::Network::PluginParamDirection>, 4> Members{{
        {PVA::Network::PluginParamDirection::None, "None"},
        {PVA::Network::PluginParamDirection::Input, "Input"},
        {PVA::Network::PluginParamDirection::Output, "Output"},
        {PVA::Network::PluginParamDirection::Both, "Both"},
    }};
};
