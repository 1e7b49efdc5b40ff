/*
 * Numbers the states of the desktop link and lists their names for the enum utilities.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>

namespace PVA::Network {

// The app's view of the desktop link.
enum class NetworkConnectionStatus {
    // The value NetworkConnectionUtils starts with and resets to.
    None = 0,
    // NetworkConnectionController skips its disposal step in this state.
    Initializing = 1,
    Connecting = 2,
    Reconnecting = 3,
    NotConnected = 4,
    Connected = 5,
    Disconnected = 6,
};

} // namespace PVA::Network

template <>
struct MerrowinLab::EnumTraits<PVA::Network::NetworkConnectionStatus> {
    using T = PVA::Network::NetworkConnectionStatus;
    // The size must grow with each state added above.
    static constexpr std::array<EnumMember<T>, 7> Members{{
        {T::None, "None"},
        {T::Initializing, "Initializing"},
        {T::Connecting, "Connecting"},
        {T::Reconnecting, "Reconnecting"},
        {T::NotConnected, "NotConnected"},
        {T::Connected, "Connected"},
        {T::Disconnected, "Disconnected"},
    }};
};
