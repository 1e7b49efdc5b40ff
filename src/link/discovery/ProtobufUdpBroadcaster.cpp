/*
 * Sends a UdpMessage as a single datagram, either to a list of broadcast addresses or to one host.
 * Each call opens its own IPv4 socket and closes it before returning, so no state is shared
 * between calls.
 */
#include "link/discovery/ProtobufUdpBroadcaster.h"

#include "link/codec/WireCodec.h"

#include <asio.hpp>

#include <stdexcept>

namespace NetworkCore {

namespace {

std::vector<std::uint8_t> Encode(Pavox::Network::Proto::UdpMessage message)
{
    auto encoded = WireCodec::SerializeToBytes(message);
    if (!encoded.Ok()) {
        // A message that the codec refuses surfaces as std::invalid_argument, before a socket is
        // opened.
        throw std::invalid_argument(encoded.error->ToString());
    }
    return std::move(encoded.bytes);
}

} // namespace

void ProtobufUdpBroadcaster::BroadcastData(const std::vector<std::string>& addresses, std::uint16_t port)
{
    Pavox::Network::Proto::UdpMessage request;
    request.set_request(Pavox::Network::Proto::UdpMessage::SearchingServers);
    const auto datagram = Encode(request);

    asio::io_context io;
    asio::ip::udp::socket socket(io, asio::ip::udp::v4());
    // Without this option the system refuses to send to a broadcast address such as
    // 255.255.255.255.
    socket.set_option(asio::socket_base::broadcast(true));
    for (const auto& address : addresses) {
        // Addresses must be dotted IPv4, as no name is resolved. A failure throws at once, so the
        // addresses after it get nothing.
        socket.send_to(asio::buffer(datagram), asio::ip::udp::endpoint(asio::ip::make_address_v4(address), port));
    }
    socket.close();
}

void ProtobufUdpBroadcaster::SendData(const std::string& host, std::uint16_t port, const Pavox::Network::Proto::UdpMessage& message)
{
    const auto datagram = Encode(message);
    asio::io_context io;
    asio::ip::udp::socket socket(io, asio::ip::udp::v4());
    socket.send_to(asio::buffer(datagram), asio::ip::udp::endpoint(asio::ip::make_address_v4(host), port));
}

} // namespace NetworkCore
