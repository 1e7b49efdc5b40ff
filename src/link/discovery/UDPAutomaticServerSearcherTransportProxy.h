#pragma once

#include "engine/loop/Clock.h"
#include "link/connection/OnHostAvailableCallback.h"
#include "link/discovery/DiscoverySettings.h"
#include "link/discovery/ProtobufUdpListener.h"
#include "link/transport/ATransportProxy.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace NetworkCore {

// The outer proxy of the Wi-Fi chain: finds desktop servers by UDP broadcast, connects the TCP
// transport to a chosen server and runs the two Wi-Fi reconnection strategies (retrying a chosen
// host, searching again for the same host). Broadcasts, answers and retries are driven by the
// per-frame tick on the main thread and follow the engine clock.
class UDPAutomaticServerSearcherTransportProxy final : public ATransportProxy {
public:
    using HostFoundCallback = OnHostAvailableCallback;

    explicit UDPAutomaticServerSearcherTransportProxy(const engine::IClock& clock, DiscoverySettings settings = {});
    ~UDPAutomaticServerSearcherTransportProxy() override;

    int Connect(const std::string& host) override;
    using ATransportProxy::Connect;
    int Reconnect(const std::string& host) override;
    using ATransportProxy::Reconnect;
    int ReconnectTimeout() override;
    int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback) override;
    int ClearSubscriptions() override;
    EServerSearchMode GetServerSearchMode() override;
    void ProxyTransportStatusChanged(ETransportStatus newStatus) override;
    void Tick() override;
    void Teardown() override;

    void StartSearchingServers(HostFoundCallback hostFound);
    void StopSearchingServers();

    bool IsSearching() const;
    int BroadcastCount() const;

private:
    int ConnectToServer(const std::string& host);
    void StartSearchingLocked(HostFoundCallback hostFound);
    void StopSearchingLocked();
    void BroadcastToServersLocked();
    std::vector<ReconnectionTimeoutCallback> ReconnectTimeoutLocked();
    void SetMode(EServerSearchMode mode);
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

    const engine::IClock& clock_;
    const DiscoverySettings settings_;
    const std::thread::id mainThread_;
    mutable std::recursive_mutex mutex_;

    bool bSearchServers_ = false;
    std::unique_ptr<ProtobufUdpListener> udpListener_;
    bool broadcastDue_ = false;
    engine::Duration nextBroadcastAt_{0};
    int broadcastCnt_ = 0;
    int broadcastsThisSearch_ = 0;
    int manualConnectionTime_ = 0;
    int reconnectionTime_ = 0;
    std::string serverHost_;
    engine::Duration lastManualNotConnectedTime_{0};
    bool manualNotConnectedPending_ = false;  // the failure time is stamped by the next tick
    bool manualReconnectRequest_ = false;
    HostFoundCallback hostFoundCallback_;
    std::vector<ReconnectionTimeoutCallback> onReconnectionTimeout_;
    bool reconnectTimeoutPending_ = false;    // raised on another thread, handed to the next tick
    bool bShowBroadcastMessage_ = false;
    std::uint64_t modeChanges_ = 0;
    bool suppressSearchRestart_ = false;
    // While a reconnect's search has no answer the remembered host is also tried directly, after
    // waits that double: without discovery on the desktop's side no answer ever comes.
    bool directTryDue_ = false;               // the wait is stamped by the next tick
    std::optional<engine::Duration> nextDirectTryAt_;
    int directTries_ = 0;
    bool directTryInFlight_ = false;
};

} // namespace NetworkCore
