/*
 * Polls a UDP socket for discovery answers and keeps the last one that decoded. The constructor
 * binds the socket or leaves it closed, and a closed socket makes every later poll return false. A
 * caller polls first and reads the message only after a true result.
 */
#include "link/discovery/ProtobufUdpListener.h"

#include "link/codec/WireCodec.h"
#include "link/logging/Logger.h"


namespace NetworkCore {

ProtobufUdpListener::ProtobufUdpListener(const std::string& address, std::uint16_t port) : socket_(io_)
{
    asio::error_code ec;
    const auto listenAddress = asio::ip::make_address_v4(address, ec);
    groupEP_ = asio::ip::udp::endpoint(ec ? asio::ip::address_v4::any() : listenAddress, port);
    // Each step runs only if those before it succeeded; any failure ends in the block below, which
    // closes the socket so that IsBound reports false.
    if (!ec) {
        socket_.open(asio::ip::udp::v4(), ec);
    }
    if (!ec) {
        socket_.bind(groupEP_, ec);
    }
    if (!ec) {
        socket_.non_blocking(true, ec);
    }
    if (ec) {
        Logger::LogError("CannotStartUdpServer");
        asio::error_code ignored;
        socket_.close(ignored);
    }
}

bool ProtobufUdpListener::IsNewMessageAvailable()
{
    if (!socket_.is_open()) {
        return false;
    }
    asio::error_code ec;
    if (socket_.available(ec) == 0 || ec) {
        return false;
    }
    datagram_.resize(kMaxDatagram);
    // groupEP_ started as the bind address and now takes the sender's. It changes even when the
    // datagram does not decode, while lastMessage_ then keeps its former content.
    const std::size_t count = socket_.receive_from(asio::buffer(datagram_), groupEP_, 0, ec);
    if (ec) {
        return false;
    }
    auto decoded = WireCodec::Deserialize<Pavox::Network::Proto::UdpMessage>(std::span<const std::uint8_t>(datagram_.data(), count));
    if (!decoded.Ok()) {
        return false;
    }
    lastMessage_ = std::move(*decoded.message);
    // The sender's address is the truth, whatever the datagram says.
    lastMessage_.mutable_info()->set_address(groupEP_.address().to_string());
    // Setting the name marks the field as present, so readers of the message find it in every
    // answer.
    if (!lastMessage_.info().has_name()) {
        lastMessage_.mutable_info()->set_name("");
    }
    return true;
}

std::string ProtobufUdpListener::GetLastAdress() const { return groupEP_.address().to_string(); }

void ProtobufUdpListener::Stop()
{
    asio::error_code ignored;
    socket_.close(ignored);
}

} // namespace NetworkCore
