/*
 * Lists the connection events and maps each to the text code it is sent as. The enumerator numbers
 * and the codes are separate numberings, so one can't be worked out from the other.
 */
#pragma once

#include <cstdint>
#include <string>

namespace PVA::Network {

// The connection-funnel events; the code each is sent as is the server's event id.
enum class AnalyticsEventType : std::int32_t {
    // For example, SuccessfulConnectWiFi is 1 here but is sent as "00000008"; renumbering an
    // enumerator leaves its code unchanged.
    ApplicationEnter = 0,
    SuccessfulConnectWiFi = 1,
    SuccessfulConnectBluetooth = 2,
    SuccessfulConnectInternet = 3,
    AtttemptConnectBluetooth = 4,
    AtttemptConnectWiFi = 5,
    AtttemptConnectInternet = 6,
    SelectConnectionTypeInternet = 7,
    SelectConnectionTypeBluetooth = 8,
    SelectConnectionTypeWiFi = 9,
};

// The 8-digit code; "00000000" for a value outside the enumeration.
inline std::string AnalyticsEventCode(AnalyticsEventType type)
{
    // With no default case, compilers that check switches over enums can warn when a new event has
    // no code. A value cast from an unlisted integer, such as 42, drops through to the last
    // return.
    switch (type) {
    case AnalyticsEventType::ApplicationEnter: return "00000001";
    case AnalyticsEventType::SuccessfulConnectWiFi: return "00000008";
    // The codes are text, so the leading zeros are part of what is sent.
    case AnalyticsEventType::SuccessfulConnectBluetooth: return "00000010";
    case AnalyticsEventType::SuccessfulConnectInternet: return "00000009";
    case AnalyticsEventType::AtttemptConnectBluetooth: return "00000007";
    case AnalyticsEventType::AtttemptConnectWiFi: return "00000005";
    case AnalyticsEventType::AtttemptConnectInternet: return "00000006";
    case AnalyticsEventType::SelectConnectionTypeInternet: return "00000003";
    case AnalyticsEventType::SelectConnectionTypeBluetooth: return "00000004";
    case AnalyticsEventType::SelectConnectionTypeWiFi: return "00000002";
    }
    return "00000000";
}

} // namespace PVA::Network
