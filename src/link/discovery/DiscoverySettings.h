#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace NetworkCore {

struct DiscoverySettings {
    // Where discovery requests go (the desktop listens there).
    std::vector<std::string> BroadcastAddresses{"255.255.255.255", "192.168.1.255"};
    std::uint16_t RequestPort = 9050;
    // Where this side listens for answers.
    std::string ListenAddress = "0.0.0.0";
    std::uint16_t AnswerPort = 9051;
    // The desktop server's TCP port, appended to a chosen host.
    std::uint16_t ServerPort = 25565;
    std::chrono::milliseconds BroadcastInterval{1000};
    // A search stops sending after this many requests (10 minutes at one a second).
    int MaxBroadcastsPerSearch = 600;
};

} // namespace NetworkCore
