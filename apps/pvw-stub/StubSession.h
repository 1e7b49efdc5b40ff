#pragma once

#include "link/transport/FrameReader.h"

#include "TcpMessage.pb.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <memory>

namespace pvwstub {

class StubServer;

// One accepted link. Relay links first deliver the connection key, checked before any frame.
class StubSession : public std::enable_shared_from_this<StubSession> {
public:
    StubSession(StubServer& server, asio::ip::tcp::socket socket, bool relay);

    void Start();
    void Send(const Pavox::Network::Proto::TcpMessage& message);
    void Close();
    bool Authorised() const { return authorised_; }

private:
    static constexpr std::size_t kKeyLength = 32;

    void ReadKey();
    void Read();
    void HandleFrame(const NetworkCore::Bytes& frame);
    void Answer(std::vector<Pavox::Network::Proto::TcpMessage> answers);
    void WriteNext();

    StubServer& server_;
    asio::ip::tcp::socket socket_;
    const bool relay_;
    bool authorised_ = false;
    NetworkCore::FrameReader reader_;
    std::array<std::uint8_t, 16 * 1024> buffer_{};
    std::string key_;
    std::deque<NetworkCore::Bytes> writes_;
    bool writing_ = false;
};

} // namespace pvwstub
