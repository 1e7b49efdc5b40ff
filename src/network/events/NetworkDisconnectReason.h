/*
 * Gives each reason for closing the link a fixed number and, through the EnumTraits
 * specialization, a name equal to its identifier, so the enum and the table have to change
 * together.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::Core::Signals {

// Why the link to the desktop was closed.
enum class NetworkDisconnectReason : std::int32_t {
    Unknown = 0,
    TransportNotConnected = 1,
    PingTimeout = 2,
    BluetoothBackgroundState = 3,
    ManualBackButton = 4,
    ReconnectionTimeout = 5,
};

} // namespace PVA::Core::Signals

// Stands outside the PVA namespaces because a specialization must be declared in a namespace that
// encloses the primary template.
template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::NetworkDisconnectReason> {
    // The count is written by hand: a seventh row does not compile until the 6 is raised.
    static constexpr std::array<EnumMember<PVA::Core::Signals::NetworkDisconnectReason>, 6> Members{{
        {PVA::Core::Signals::NetworkDisconnectReason::Unknown, "Unknown"},
        {PVA::Core::Signals::NetworkDisconnectReason::TransportNotConnected, "TransportNotConnected"},
        {PVA::Core::Signals::NetworkDisconnectReason::PingTimeout, "PingTimeout"},
        {PVA::Core::Signals::NetworkDisconnectReason::BluetoothBackgroundState, "BluetoothBackgroundState"},
        {PVA::Core::Signals::NetworkDisconnectReason::ManualBackButton, "ManualBackButton"},
        {PVA::Core::Signals::NetworkDisconnectReason::ReconnectionTimeout, "ReconnectionTimeout"},
    }};
};
