#pragma once

#include "link/transport/FrameReader.h"
#include "link/transport/ITransport.h"
#include "link/transport/TcpTransportSettings.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace NetworkCore {

// A TCP client for one chain: direct Wi-Fi connections ("address:port") and relay connections
// (the connection key first, then the stream). Every attempt runs on the transport's socket
// thread; a newer attempt or Disconnect() cancels the older one, which then ends quietly. The
// socket thread starts with the first attempt and stops at a reconnection time-out or teardown.
class TCPIPTransport : public ITransport {
public:
    explicit TCPIPTransport(TcpTransportSettings settings = {});
    ~TCPIPTransport() override;

    int Connect(const std::string& host) override;
    int Connect(const ConnectionData& data) override;
    int Reconnect(const std::string& host) override;
    int Reconnect(const ConnectionData& data) override;
    int ReconnectTimeout() override;
    int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback) override;
    int ClearSubscriptions() override;
    int Disconnect() override;
    ETransportStatus GetTransportStatus() override;
    EServerSearchMode GetServerSearchMode() override;
    std::string GetServerHost() override;
    int Send(const Bytes& data) override;
    void Teardown() override;
    void DropLink() override;

    bool HasSocketThread() const;

protected:
    // One connection attempt and, once connected, its socket.
    struct Attempt {
        Attempt(asio::io_context& io, std::int32_t maxFrameLength) : socket(io), timer(io), resolver(io), readState(maxFrameLength) {}
        void Close();

        int id = 0;
        bool relay = false;
        std::string host;
        int port = 0;
        std::string connectionKey;
        asio::ip::tcp::socket socket;
        asio::steady_timer timer;
        asio::ip::tcp::resolver resolver;
        std::atomic<bool> cancelled{false};
        std::atomic<bool> socketUp{false};
        std::atomic<bool> dropRequested{false};
        std::size_t queuedFrames = 0;                   // under the transport's mutex_, as the bytes
        std::size_t queuedBytes = 0;
        bool connectDone = false;                       // socket thread only
        std::deque<Bytes> pendingWrites;                // socket thread only
        std::vector<Bytes> writing;                     // socket thread only
        FrameReader readState;                          // socket thread only
        std::array<std::uint8_t, 16 * 1024> buffer{};   // socket thread only
    };

    // A completed read of `count` bytes; false drops the connection.
    virtual bool ReadCallback(Attempt& attempt, const std::uint8_t* bytes, std::size_t count);
    // What goes on the wire for one Send.
    virtual Bytes FrameForSend(const Bytes& data);
    void IncomingData(const Bytes& message);
    std::int32_t MaxFrameLength() const { return settings_.MaxFrameLength; }

private:
    int StartAttempt(std::shared_ptr<Attempt> attempt);
    void RunAttempt(const std::shared_ptr<Attempt>& attempt);
    void BeginConnect(const std::shared_ptr<Attempt>& attempt, const asio::ip::tcp::endpoint& endpoint);
    void ConnectionEstablished(const std::shared_ptr<Attempt>& attempt);
    void BeginReceive(const std::shared_ptr<Attempt>& attempt);
    void WriteNext(const std::shared_ptr<Attempt>& attempt);
    // The written frames leave the send bound.
    void Written(Attempt& attempt, const std::vector<Bytes>& frames);
    // Drops the link of the attempt; under mutex_.
    void DropLinkLocked(const std::shared_ptr<Attempt>& attempt);
    void FailAttempt(const std::shared_ptr<Attempt>& attempt, const std::string& error);
    void ConnectionLost(const std::shared_ptr<Attempt>& attempt);
    void ForgetAttempt(const std::shared_ptr<Attempt>& attempt);
    void LogExit(const Attempt& attempt);
    int DisconnectLocked();
    // Closes the link and joins the socket thread; `forGood` refuses every later attempt.
    void StopSocketThread(bool forGood);

    const TcpTransportSettings settings_;
    // Guards starting and stopping the socket thread; taken before mutex_, never on that thread.
    mutable std::mutex threadMutex_;
    asio::io_context io_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    std::thread socketThread_;

    std::mutex mutex_;
    std::shared_ptr<Attempt> current_;   // the recorded attempt ("TCPThread")
    std::string connectedHost_;
    bool tornDown_ = false;
};

} // namespace NetworkCore
