#pragma once

#include "UdpMessage.pb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NetworkCore {

// Sends discovery datagrams. Errors reach the caller as std::system_error.
class ProtobufUdpBroadcaster {
public:
    // One SearchingServers request to each address, in order, at `port`.
    static void BroadcastData(const std::vector<std::string>& addresses, std::uint16_t port);
    static void SendData(const std::string& host, std::uint16_t port, const Pavox::Network::Proto::UdpMessage& message);
};

} // namespace NetworkCore
