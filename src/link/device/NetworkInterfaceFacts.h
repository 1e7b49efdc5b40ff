#pragma once

#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {

// What the address lookups need to know of one network interface.
struct NetworkInterfaceFacts {
    struct Address {
        enum class PrefixOrigin { Manual, Dhcp, Other };

        std::string text;  // dotted-decimal for IPv4
        bool isIPv4 = false;
        bool isLoopback = false;
        bool isDnsEligible = false;
        std::optional<PrefixOrigin> prefixOrigin;  // absent when it cannot be determined
    };

    bool isUp = false;
    bool hasGateway = false;
    std::vector<Address> unicastAddresses;
};

} // namespace NetworkCore
