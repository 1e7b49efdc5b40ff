#include "link/transport/TCPIPTransport.h"

#include "link/logging/Logger.h"

#include <charconv>

namespace NetworkCore {

namespace {

// Counter of relay attempts, for log lines only.
std::atomic<int> g_connectionId{0};

const char* BoolText(bool value) { return value ? "True" : "False"; }

// "address:port" → address and port; nothing when the port is missing or not a number.
std::optional<std::pair<std::string, int>> SplitHost(const std::string& host)
{
    const auto colon = host.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const auto end = host.find(':', colon + 1);
    const std::string portText = host.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    int port = 0;
    const auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (ec != std::errc() || ptr != portText.data() + portText.size() || port < 0 || port > 65535) {
        return std::nullopt;
    }
    return std::make_pair(host.substr(0, colon), port);
}

} // namespace

void TCPIPTransport::Attempt::Close()
{
    socketUp = false;
    asio::error_code ignored;
    timer.cancel();
    resolver.cancel();
    if (socket.is_open()) {
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
}

TCPIPTransport::TCPIPTransport(TcpTransportSettings settings) : settings_(settings) {}

TCPIPTransport::~TCPIPTransport() { Teardown(); }

int TCPIPTransport::Connect(const std::string& host)
{
    std::lock_guard threadLock(threadMutex_);
    std::lock_guard lock(mutex_);
    if (tornDown_) {
        return 1;
    }
    if (current_) {
        Logger::Log("TCPIPTransport Connect: Error: TCPThread is still alive!");
        return 1;
    }
    Logger::LogNetwork("[TCPIPTransport][ConnectWifi]: " + host);
    const auto target = SplitHost(host);
    if (!target) {
        Logger::LogError("[TCPIPTransport][ConnectWifi]: the host \"" + host + "\" has no valid port");
        return 1;
    }
    auto attempt = std::make_shared<Attempt>(io_, settings_.MaxFrameLength);
    attempt->host = target->first;
    attempt->port = target->second;
    Logger::Log("Token canceled in [TCPIPTransport::Connect(string host)]");
    return StartAttempt(std::move(attempt));
}

int TCPIPTransport::Connect(const ConnectionData& data)
{
    std::lock_guard threadLock(threadMutex_);
    std::lock_guard lock(mutex_);
    if (tornDown_) {
        return 1;
    }
    if (current_) {
        Logger::Log("TcpWeb Connect: Error: TCPThread is still alive!");
        DisconnectLocked();
    }
    auto attempt = std::make_shared<Attempt>(io_, settings_.MaxFrameLength);
    attempt->id = ++g_connectionId;
    attempt->relay = true;
    attempt->host = data.Address;
    attempt->port = data.Port;
    attempt->connectionKey = data.ConnectionKey;
    const std::string id = std::to_string(attempt->id);
    Logger::LogNetwork("[TcpWeb][Id:" + id + "] Connect: " + data.Address + ":" + std::to_string(data.Port));
    Logger::Log("[Id:" + id + "]Token canceled in [TCPIPTransport::Connect(ConnectionData data)]");
    return StartAttempt(std::move(attempt));
}

int TCPIPTransport::StartAttempt(std::shared_ptr<Attempt> attempt)
{
    current_ = attempt;
    if (!socketThread_.joinable()) {
        work_.emplace(asio::make_work_guard(io_));
        socketThread_ = std::thread([this] { io_.run(); });
    }
    asio::post(io_, [this, attempt = std::move(attempt)] { RunAttempt(attempt); });
    return 0;
}

// Reconnection belongs to the proxies in front of this transport.
int TCPIPTransport::Reconnect(const std::string&) { return 0; }
int TCPIPTransport::Reconnect(const ConnectionData&) { return 0; }

// The time-out ends the link for good: its socket must not keep reading.
int TCPIPTransport::ReconnectTimeout()
{
    Logger::LogNetwork("[TCPIPTransport][ReconnectTimeout]: closing the link and stopping its socket thread");
    StopSocketThread(false);
    return 0;
}
int TCPIPTransport::SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback) { return 0; }
int TCPIPTransport::ClearSubscriptions() { return 0; }

int TCPIPTransport::Disconnect()
{
    std::lock_guard lock(mutex_);
    return DisconnectLocked();
}

int TCPIPTransport::DisconnectLocked()
{
    if (current_) {
        Logger::LogNetwork("[Id:" + std::to_string(g_connectionId.load()) + "]Token canceled in [TCPIPTransport::Disconnect]");
        auto attempt = std::move(current_);
        current_.reset();
        attempt->cancelled = true;
        attempt->socketUp = false;
        // The socket thread closes the attempt's socket; nothing is reported.
        asio::post(io_, [this, attempt] {
            attempt->Close();
            LogExit(*attempt);
        });
    }
    connectedHost_.clear();
    return 0;
}

ETransportStatus TCPIPTransport::GetTransportStatus() { return TransportStatus(); }
ITransport::EServerSearchMode TCPIPTransport::GetServerSearchMode() { return ServerSearchMode(); }

std::string TCPIPTransport::GetServerHost()
{
    std::lock_guard lock(mutex_);
    return connectedHost_;
}

int TCPIPTransport::Send(const Bytes& data)
{
    Bytes frame = FrameForSend(data);
    std::lock_guard lock(mutex_);
    const auto attempt = current_;
    if (!attempt || !attempt->socketUp || attempt->dropRequested) {
        return 1;
    }
    if (attempt->queuedFrames > 0
        && (attempt->queuedFrames + 1 > settings_.MaxQueuedSendFrames || attempt->queuedBytes + frame.size() > settings_.MaxQueuedSendBytes)) {
        Logger::LogError("[TCPIPTransport]: the peer has not read " + std::to_string(attempt->queuedFrames) + " frames ("
            + std::to_string(attempt->queuedBytes) + " bytes) sent to it; dropping the link");
        DropLinkLocked(attempt);
        return 1;
    }
    ++attempt->queuedFrames;
    attempt->queuedBytes += frame.size();
    // Posting under the lock keeps the frames in the order of the Send calls.
    asio::post(io_, [this, attempt, frame = std::move(frame)]() mutable {
        attempt->pendingWrites.push_back(std::move(frame));
        WriteNext(attempt);
    });
    return 0;
}

void TCPIPTransport::Teardown() { StopSocketThread(true); }

void TCPIPTransport::StopSocketThread(bool forGood)
{
    std::lock_guard threadLock(threadMutex_);
    {
        std::lock_guard lock(mutex_);
        if (tornDown_) {
            return;
        }
        tornDown_ = forGood;
        DisconnectLocked();
    }
    // A status listener on the socket thread cannot join it; the closed link is enough there.
    if (socketThread_.get_id() == std::this_thread::get_id()) {
        return;
    }
    work_.reset();
    if (socketThread_.joinable()) {
        socketThread_.join();
    }
    io_.restart();
}

bool TCPIPTransport::HasSocketThread() const
{
    std::lock_guard threadLock(threadMutex_);
    return socketThread_.joinable();
}

void TCPIPTransport::DropLink()
{
    std::lock_guard lock(mutex_);
    const auto attempt = current_;
    if (attempt && attempt->socketUp) {
        DropLinkLocked(attempt);
    }
}

void TCPIPTransport::DropLinkLocked(const std::shared_ptr<Attempt>& attempt)
{
    attempt->dropRequested = true;
    // The socket thread drops it after the read in progress, or at once when idle.
    asio::post(io_, [this, attempt] { ConnectionLost(attempt); });
}

bool TCPIPTransport::ReadCallback(Attempt&, const std::uint8_t* bytes, std::size_t count)
{
    IncomingData(Bytes(bytes, bytes + count));
    return true;
}

Bytes TCPIPTransport::FrameForSend(const Bytes& data) { return data; }

void TCPIPTransport::IncomingData(const Bytes& message) { serverCallback.Invoke(message); }

void TCPIPTransport::RunAttempt(const std::shared_ptr<Attempt>& attempt)
{
    if (attempt->cancelled) {
        return;
    }
    if (attempt->relay) {
        Logger::LogNetwork("[TcpWeb][Id:" + std::to_string(attempt->id) + "] StartListening: " + attempt->host + ":"
            + std::to_string(attempt->port));
    }
    ChangeTransportStatus(ETransportStatus::ETransportStatus_Connecting);

    asio::error_code ec;
    const auto address = asio::ip::make_address_v4(attempt->host, ec);
    if (!ec) {
        BeginConnect(attempt, asio::ip::tcp::endpoint(address, static_cast<unsigned short>(attempt->port)));
        return;
    }
    const std::string failure = attempt->relay ? "[TcpWeb]: Failed to resolve host name" : "Failed to resolve host name";
    if (attempt->host.empty()) {
        FailAttempt(attempt, failure);
        return;
    }
    attempt->resolver.async_resolve(asio::ip::tcp::v4(), attempt->host, std::to_string(attempt->port),
        [this, attempt, failure](const asio::error_code& error, const asio::ip::tcp::resolver::results_type& results) {
            if (attempt->cancelled) {
                return;
            }
            if (error || results.empty()) {
                FailAttempt(attempt, failure);
                return;
            }
            const auto endpoint = results.begin()->endpoint();
            Logger::Log(std::string(attempt->relay ? "[TcpWeb]: StartListening: Host resolved: " : "TCPIPTransport:StartListening: Host resolved: ")
                + endpoint.address().to_string());
            BeginConnect(attempt, endpoint);
        });
}

void TCPIPTransport::BeginConnect(const std::shared_ptr<Attempt>& attempt, const asio::ip::tcp::endpoint& endpoint)
{
    asio::error_code ec;
    if (attempt->relay) {
        Logger::LogNetwork("[TCPIPTransport][OpenNewSocket]");
    }
    attempt->socket.open(asio::ip::tcp::v4(), ec);
    if (!ec) {
        attempt->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    }
    if (ec) {
        FailAttempt(attempt, ec.message());
        return;
    }
    attempt->timer.expires_after(settings_.ConnectTimeout);
    attempt->timer.async_wait([this, attempt](const asio::error_code& error) {
        if (error == asio::error::operation_aborted || attempt->connectDone || attempt->cancelled) {
            return;
        }
        FailAttempt(attempt, attempt->relay
                ? "[TcpWeb][Id:{connectionId}]::StartListening: Failed to connect to server"
                : "TCPIPTransport::StartListening: Failed to connect to server");
    });
    attempt->socket.async_connect(endpoint, [this, attempt](const asio::error_code& error) {
        if (attempt->relay) {
            Logger::Log(std::string("[TcpWeb]: On socket connected: ") + BoolText(!error));
        } else {
            Logger::Log("TCPIPTransport:ConnectCallback");
        }
        if (error) {
            // A failed connect is left to the connect wait.
            if (error != asio::error::operation_aborted) {
                Logger::Log("TCPIPTransport:ConnectCallback: " + error.message());
            }
            return;
        }
        attempt->connectDone = true;
        attempt->timer.cancel();
        if (attempt->cancelled) {
            attempt->Close();
            return;
        }
        ConnectionEstablished(attempt);
    });
}

void TCPIPTransport::ConnectionEstablished(const std::shared_ptr<Attempt>& attempt)
{
    auto up = [this, attempt] {
        {
            std::lock_guard lock(mutex_);
            if (current_ != attempt) {
                return;
            }
            connectedHost_ = attempt->host;
            attempt->socketUp = true;
        }
        ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
        BeginReceive(attempt);
    };
    if (!attempt->relay) {
        up();
        return;
    }
    Logger::LogNetwork("[TcpWeb][Id:" + std::to_string(attempt->id) + "]: Connection established!");
    // The relay reads the connection key first: its bytes alone, with no length or terminator.
    asio::async_write(attempt->socket, asio::buffer(attempt->connectionKey),
        [this, attempt, up](const asio::error_code& error, std::size_t) {
            if (attempt->cancelled) {
                return;
            }
            if (error) {
                FailAttempt(attempt, error.message());
                return;
            }
            up();
        });
}

void TCPIPTransport::BeginReceive(const std::shared_ptr<Attempt>& attempt)
{
    attempt->socket.async_read_some(asio::buffer(attempt->buffer), [this, attempt](const asio::error_code& error, std::size_t count) {
        if (error || count == 0 || attempt->cancelled || attempt->dropRequested) {
            ConnectionLost(attempt);
            return;
        }
        CountReceivedBytes(count);
        if (!ReadCallback(*attempt, attempt->buffer.data(), count) || attempt->dropRequested) {
            ConnectionLost(attempt);
            return;
        }
        BeginReceive(attempt);
    });
}

void TCPIPTransport::WriteNext(const std::shared_ptr<Attempt>& attempt)
{
    if (!attempt->writing.empty() || attempt->pendingWrites.empty() || !attempt->socket.is_open()) {
        return;
    }
    // Everything queued so far goes out in one write; frames stay whole and in order.
    std::vector<asio::const_buffer> buffers;
    buffers.reserve(attempt->pendingWrites.size());
    while (!attempt->pendingWrites.empty()) {
        attempt->writing.push_back(std::move(attempt->pendingWrites.front()));
        attempt->pendingWrites.pop_front();
        buffers.emplace_back(asio::buffer(attempt->writing.back()));
    }
    asio::async_write(attempt->socket, buffers, [this, attempt](const asio::error_code& error, std::size_t) {
        Written(*attempt, attempt->writing);
        attempt->writing.clear();
        if (error) {
            ConnectionLost(attempt);
            return;
        }
        WriteNext(attempt);
    });
}

void TCPIPTransport::Written(Attempt& attempt, const std::vector<Bytes>& frames)
{
    std::lock_guard lock(mutex_);
    for (const Bytes& frame : frames) {
        --attempt.queuedFrames;
        attempt.queuedBytes -= frame.size();
    }
}

void TCPIPTransport::FailAttempt(const std::shared_ptr<Attempt>& attempt, const std::string& error)
{
    attempt->Close();
    if (attempt->cancelled) {
        LogExit(*attempt);
        return;
    }
    if (attempt->relay) {
        Logger::LogNetwork("[TcpWeb][Id:" + std::to_string(attempt->id) + "][Exception] Message: " + error);
    } else {
        Logger::Log(error);
        Logger::LogNetwork("TCPIPTransport::StartListeningException; Change transport status!");
    }
    ForgetAttempt(attempt);
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    ChangeTransportStatus(ETransportStatus::ETransportStatus_None);
    LogExit(*attempt);
}

void TCPIPTransport::ConnectionLost(const std::shared_ptr<Attempt>& attempt)
{
    const bool wasUp = attempt->socketUp.exchange(false);
    attempt->Close();
    if (!wasUp || attempt->cancelled) {
        return;
    }
    if (attempt->relay) {
        Logger::LogNetwork(std::string("[TcpWeb]::ThreadUpdate: socket not connected; TransportStatus: ")
            + std::string(ToString(TransportStatus())) + "; bNetworkRunning: True; Connected: False; IsSocketConnected: False");
    } else {
        Logger::Log("TCPIPTransport::ThreadUpdate: socket not connected, socket " + attempt->host + "   False  False");
    }
    ForgetAttempt(attempt);
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    LogExit(*attempt);
}

// Before the status is reported, so a listener may connect again at once.
void TCPIPTransport::ForgetAttempt(const std::shared_ptr<Attempt>& attempt)
{
    std::lock_guard lock(mutex_);
    if (current_ == attempt) {
        DisconnectLocked();
    }
}

void TCPIPTransport::LogExit(const Attempt& attempt)
{
    const std::string status(ToString(TransportStatus()));
    if (attempt.relay) {
        Logger::LogNetwork("[TcpWeb][Id:" + std::to_string(attempt.id) + "]:: Exit StartListening; IsCancellationRequested: "
            + BoolText(attempt.cancelled) + "; Status: " + status);
    } else {
        Logger::LogNetwork(std::string("TCPIPTransport:: Exit StartListening; IsCancellationRequested: ") + BoolText(attempt.cancelled)
            + "; Status: " + status);
    }
}

} // namespace NetworkCore
