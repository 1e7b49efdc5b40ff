#pragma once

#include "link/transport/FrameReader.h"

#include "TcpMessage.pb.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>

namespace pvwstub {

class StubServer;

// One accepted link. Relay links first deliver the connection key, checked before any frame.
// Until the handshake is done only a real handshake request is answered, and a link that does not
// get there in time is dropped. While its answers back up beyond the bound, or the server does
// not read, the link is not read.
class StubSession : public std::enable_shared_from_this<StubSession> {
public:
    StubSession(StubServer& server, asio::ip::tcp::socket socket, bool relay);

    void Start();
    void Send(const Pavox::Network::Proto::TcpMessage& message);
    // Writes the frame's first `firstBytes` and holds the rest until ReleaseHeld.
    void SendSplit(const Pavox::Network::Proto::TcpMessage& message, std::size_t firstBytes);
    void ReleaseHeld();
    // Reads again, if it paused, once the server reads and the answers waiting are down to half the bound.
    void ResumeReading();
    void Close();
    bool Authorised() const { return authorised_; }

private:
    static constexpr std::size_t kKeyLength = 32;

    void ReadKey();
    void Read();
    static void SayOnce(bool& told, const std::string& text);
    bool Closed() const { return closed_; }
    void HandleFrame(const NetworkCore::Bytes& frame);
    std::vector<Pavox::Network::Proto::TcpMessage> AnswerHandshake(const Pavox::Network::Proto::TcpMessage& request);
    // Sent after the server's answer delay, or `late` when that is longer.
    void Answer(std::vector<Pavox::Network::Proto::TcpMessage> answers, std::chrono::milliseconds late = {});
    void WriteNext();
    // The message's frame; none, with a log line, when it cannot be encoded or the link is closed.
    std::optional<NetworkCore::Bytes> FrameOf(const Pavox::Network::Proto::TcpMessage& message) const;
    void Queue(NetworkCore::Bytes bytes);

    StubServer& server_;
    asio::ip::tcp::socket socket_;
    asio::steady_timer handshakeTimer_;
    const bool relay_;
    bool authorised_ = false;
    NetworkCore::FrameReader reader_;
    std::array<std::uint8_t, 16 * 1024> buffer_{};
    std::string key_;
    std::deque<NetworkCore::Bytes> writes_;
    NetworkCore::Bytes held_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool readPaused_ = false;
    bool closed_ = false;
    int saves_ = 0; // saves this link sent
    bool toldUnanswered_ = false;   // each kind of refusal is logged once per link
    bool toldNoHandshake_ = false;
    bool toldUndecodable_ = false;
};

} // namespace pvwstub
