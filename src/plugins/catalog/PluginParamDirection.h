#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// Which way a plugin parameter's value flows between a control and the desktop.
enum class PluginParamDirection : std::int32_t { None = 0, Input = 1, Output = 2, Both = 3 };

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::PluginParamDirection> {
    using D = PVA::Network::PluginParamDirection;
    static constexpr std::array<EnumMember<D>, 4> Members{{{D::None, "None"}, {D::Input, "Input"}, {D::Output, "Output"}, {D::Both, "Both"}}};
};
