#pragma once

#include "link/transport/ETransportStatus.h"
#include "link/transport/HandlerList.h"
#include "link/connection/ConnectionData.h"
#include "link/connection/ConnectionStatusData.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace NetworkCore {

using Bytes = std::vector<std::uint8_t>;

// One member of a connection's transport chain, transport or proxy. The int results follow the
// link's convention: 0 done, 1 not done.
class ITransport {
public:
    enum class EServerSearchMode : std::int32_t { NONE = 0, BROADCAST = 1, MANUAL = 2, BROADCASTRECONNECT = 3 };

    using ReconnectionTimeoutCallback = std::function<void()>;
    using ConnectionFailedCallback = std::function<void(const Utils::ConnectionStatusData&)>;

    ITransport() = default;
    virtual ~ITransport() = default;
    ITransport(const ITransport&) = delete;
    ITransport& operator=(const ITransport&) = delete;

    // One received message each.
    HandlerList<const Bytes&> serverCallback;
    HandlerList<ETransportStatus> transportStatusChanged;

    EServerSearchMode ServerSearchMode() const { return serverSearchMode_.load(); }
    void SetServerSearchMode(EServerSearchMode mode) { serverSearchMode_.store(mode); }
    ETransportStatus TransportStatus() const { return transportStatus_.load(); }

    virtual int Connect(const std::string& host) = 0;
    virtual int Connect(const ConnectionData& data) = 0;
    virtual int Reconnect(const std::string& host) = 0;
    virtual int Reconnect(const ConnectionData& data) = 0;
    virtual int ReconnectTimeout() = 0;
    virtual int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback) = 0;
    virtual int ClearSubscriptions() = 0;
    virtual int Disconnect() = 0;
    virtual ETransportStatus GetTransportStatus() = 0;
    virtual EServerSearchMode GetServerSearchMode() = 0;
    virtual std::string GetServerHost() = 0;
    virtual int Send(const Bytes& data) = 0;
    // Stores the status, then reports it; equal values are reported again.
    virtual void ChangeTransportStatus(ETransportStatus newStatus);
    // Main thread, once per frame.
    virtual void Tick() {}
    // The chain is being destroyed: stop every thread that uses this member.
    virtual void Teardown() {}
    // The peer broke the link's rules (overran a bound, sent traffic out of turn): close the link
    // as for a bad frame, reporting NotConnected. Any thread.
    virtual void DropLink() {}

    void SubscribeToConnectionFailed(ConnectionFailedCallback callback);

    // The bytes read from the peer so far, whole frames or not: a large frame on a slow link is
    // still the peer talking while it arrives. A proxy answers for the member it wraps. Any thread.
    virtual std::uint64_t ReceivedBytes() const { return receivedBytes_.load(std::memory_order_relaxed); }

protected:
    void RaiseConnectionFailed(const Utils::ConnectionStatusData& data);
    void CountReceivedBytes(std::size_t count) { receivedBytes_.fetch_add(count, std::memory_order_relaxed); }

private:
    std::atomic<EServerSearchMode> serverSearchMode_{EServerSearchMode::NONE};
    std::atomic<ETransportStatus> transportStatus_{ETransportStatus::ETransportStatus_None};
    std::atomic<std::uint64_t> receivedBytes_{0};
    std::mutex connectionFailedMutex_;
    ConnectionFailedCallback onConnectionFailed_;
};

constexpr const char* ToString(ITransport::EServerSearchMode mode)
{
    switch (mode) {
    case ITransport::EServerSearchMode::NONE: return "NONE";
    case ITransport::EServerSearchMode::BROADCAST: return "BROADCAST";
    case ITransport::EServerSearchMode::MANUAL: return "MANUAL";
    case ITransport::EServerSearchMode::BROADCASTRECONNECT: return "BROADCASTRECONNECT";
    }
    return "UNKNOWN";
}

} // namespace NetworkCore
