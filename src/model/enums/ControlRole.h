#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Control::Dynamic {

// A control's part in a dynamic cluster: the master is cloned into slave copies.
enum class ControlRole : std::int32_t {
    None = 0,
    Master = 1,
    Slave = 2,
};

} // namespace PVA::Control::Dynamic

template <>
struct MerrowinLab::EnumTraits<PVA::Control::Dynamic::ControlRole> {
    static constexpr std::array<EnumMember<PVA::Control::Dynamic::ControlRole>, 3> Members{{
        {PVA::Control::Dynamic::ControlRole::None, "None"},
        {PVA::Control::Dynamic::ControlRole::Master, "Master"},
        {PVA::Control::Dynamic::ControlRole::Slave, "Slave"},
    }};
};
