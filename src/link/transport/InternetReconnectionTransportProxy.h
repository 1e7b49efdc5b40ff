#pragma once

#include "engine/loop/Clock.h"
#include "link/transport/ATransportProxy.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace NetworkCore {

struct RelayReconnectionSettings {
    // Time between two reconnect attempts to the relay.
    std::chrono::milliseconds RetryInterval{2000};
    // The job gives up once the attempts have booked this much time.
    std::chrono::milliseconds GiveUpAfter{80001};
};

// The outer proxy of the Internet chain: after a drop it reconnects the TCP transport to the relay
// every 2 s for up to 80 s, then raises the reconnection time-out. The job is run by the per-frame
// tick on the main thread, so its timing follows the engine clock.
class InternetReconnectionTransportProxy final : public ATransportProxy {
public:
    explicit InternetReconnectionTransportProxy(const engine::IClock& clock, RelayReconnectionSettings settings = {});

    int Reconnect(const ConnectionData& data) override;
    int ReconnectTimeout() override;
    int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback) override;
    int ClearSubscriptions() override;
    int Disconnect() override;
    void ProxyTransportStatusChanged(ETransportStatus newStatus) override;
    void Tick() override;
    void Teardown() override;

    bool IsReconnecting() const;

private:
    void StartReconnectJob();
    void StopReconnectionJob();

    const engine::IClock& clock_;
    const RelayReconnectionSettings settings_;
    mutable std::mutex mutex_;
    std::vector<ReconnectionTimeoutCallback> onReconnectionTimeout_;
    ConnectionData connectionData_;
    bool jobRunning_ = false;
    bool jobStarted_ = false;            // the job's first pass has run on the main thread
    std::chrono::milliseconds jobTotal_{0};
    engine::Duration nextAttemptAt_{0};
    bool reconnectTimeoutSync_ = false;
};

} // namespace NetworkCore
