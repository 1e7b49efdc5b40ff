/*
 * Gives the connection screen's states fixed 32-bit numbers and lists their names for the enum
 * utilities.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Network {

// The connection screen's states.
enum class NetworkConnectionMenuStateType : std::int32_t {
    Default = 0,
    Wifi = 1,
    Internet = 2,
    Bluetooth = 3,
    SelectConnection = 4,
    Onboarding = 5,
    Connections = 6,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::NetworkConnectionMenuStateType> {
    using T = PVA::Network::NetworkConnectionMenuStateType;
    // A new state needs an entry and a larger size here: too many entries do not compile, too few
    // leave an empty one at the end.
    static constexpr std::array<EnumMember<T>, 7> Members{{
        {T::Default, "Default"},
        {T::Wifi, "Wifi"},
        {T::Internet, "Internet"},
        {T::Bluetooth, "Bluetooth"},
        {T::SelectConnection, "SelectConnection"},
        {T::Onboarding, "Onboarding"},
        {T::Connections, "Connections"},
    }};
};
