/*
 * Defines the stages of a link as 32-bit values and gives each one's identifier as text, which
 * views a string literal and so stays valid.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace NetworkCore {

// The status of a transport chain, kept by its innermost transport.
enum class ETransportStatus : std::int32_t {
    ETransportStatus_None = 0,
    ETransportStatus_NotConnected = 1,
    ETransportStatus_Connecting = 2,
    ETransportStatus_Connected = 3,
    ETransportStatus_Authorizing = 4,
    ETransportStatus_Ready = 5,
};

constexpr std::string_view ToString(ETransportStatus status)
{
    switch (status) {
    case ETransportStatus::ETransportStatus_None: return "ETransportStatus_None";
    case ETransportStatus::ETransportStatus_NotConnected: return "ETransportStatus_NotConnected";
    case ETransportStatus::ETransportStatus_Connecting: return "ETransportStatus_Connecting";
    case ETransportStatus::ETransportStatus_Connected: return "ETransportStatus_Connected";
    case ETransportStatus::ETransportStatus_Authorizing: return "ETransportStatus_Authorizing";
    case ETransportStatus::ETransportStatus_Ready: return "ETransportStatus_Ready";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 6. With no
    // default case above, compilers can warn when a new status lacks its text.
    return "ETransportStatus_Unknown";
}

} // namespace NetworkCore
