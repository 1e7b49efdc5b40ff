#pragma once

#include "UdpMessage.pb.h"

#include <asio.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {

// Reads discovery answers without blocking: at most one datagram per call.
class ProtobufUdpListener {
public:
    ProtobufUdpListener(const std::string& address, std::uint16_t port);

    // A datagram was waiting and decoded; its Info.Address is the sender's address, whatever it said.
    bool IsNewMessageAvailable();
    const Pavox::Network::Proto::UdpMessage& GetMessage() const { return lastMessage_; }
    std::string GetLastAdress() const;
    void Stop();
    bool IsBound() const { return socket_.is_open(); }

private:
    static constexpr std::size_t kMaxDatagram = 65536;

    asio::io_context io_;
    asio::ip::udp::socket socket_;
    asio::ip::udp::endpoint groupEP_;
    Pavox::Network::Proto::UdpMessage lastMessage_;
    std::vector<std::uint8_t> datagram_;
};

} // namespace NetworkCore
