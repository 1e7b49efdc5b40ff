#pragma once

#include "link/device/NetworkInterfaceFacts.h"

#include <string>
#include <vector>

namespace NetworkCore {

// Picks the phone's local IPv4 address from its interfaces, in the platform's order.
class LocalAddressLookup {
public:
    // The primary lookup, or the secondary one when the primary finds nothing.
    static std::string Find(const std::vector<NetworkInterfaceFacts>& interfaces);
    // Interfaces that are up with a gateway or an address; a DHCP (or undeterminable) DNS-eligible
    // address wins at once, else the best fallback candidate.
    static std::string Primary(const std::vector<NetworkInterfaceFacts>& interfaces);
    // The first IPv4 address of any interface, loopback included.
    static std::string Secondary(const std::vector<NetworkInterfaceFacts>& interfaces);
    // This machine's interfaces.
    static std::vector<NetworkInterfaceFacts> ReadInterfaces();
};

} // namespace NetworkCore
