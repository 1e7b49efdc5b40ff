#pragma once

#include "link/connection/NetworkConnectionType.h"

#include <cstdint>
#include <string>

namespace PVA::Network {

// The cached desktop host, stored as JSON under "ConnectionHost". Two records are equal when their
// address and name are; the flag and the type take no part.
struct ConnectionHostData {
    std::string Address;
    std::string HostName;
    bool AutoConnect = false;
    NetworkCore::NetworkConnectionType ConnectionType = NetworkCore::NetworkConnectionType::Default;

    // A new record: "none", "none", false, Default.
    static ConnectionHostData Empty();
    bool IsEmpty() const;

    bool operator==(const ConnectionHostData& other) const { return Address == other.Address && HostName == other.HostName; }
    std::int32_t GetHashCode() const;

    // {"Address", "HostName", "AutoConnect", "ConnectionType" (its number), "IsEmpty"}.
    std::string ToJson() const;
    // Empty for a missing, malformed or null text; members absent from the text keep their defaults.
    static ConnectionHostData FromJson(const std::string& text);
};

} // namespace PVA::Network
