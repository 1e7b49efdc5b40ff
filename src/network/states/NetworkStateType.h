/*
 * Defines the kinds of network session state and a compile-time table that pairs each kind with
 * its text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>

namespace PVA::Network {

// The network session's state kinds.
enum class NetworkStateType {
    Default = 0,
    Initializing = 1,
    SelectConnection = 2,
    AutoConnect = 3,
    Connected = 4,
    Disconnected = 5,
    Reconnection = 6,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::NetworkStateType> {
    using T = PVA::Network::NetworkStateType;
    // A new kind needs its own row here and a larger array size, as well as a case in
    // NetworkStateController::SetState, which ignores values it does not list.
    static constexpr std::array<EnumMember<T>, 7> Members{{
        {T::Default, "Default"},
        {T::Initializing, "Initializing"},
        {T::SelectConnection, "SelectConnection"},
        {T::AutoConnect, "AutoConnect"},
        {T::Connected, "Connected"},
        {T::Disconnected, "Disconnected"},
        {T::Reconnection, "Reconnection"},
    }};
};
