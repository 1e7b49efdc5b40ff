/*
 * Runs reconnection as a small state machine instead of a thread. Reconnect only records the
 * target and arms the job; Tick then makes the attempts, and a Connected status, Disconnect,
 * Teardown or the time-out disarms it. mutex_ guards the job's state and the subscriber list,
 * while handlers and calls into the inner transport run outside it, since they may call back into
 * this proxy.
 */
#include "link/transport/InternetReconnectionTransportProxy.h"

#include "link/logging/Logger.h"

namespace NetworkCore {

InternetReconnectionTransportProxy::InternetReconnectionTransportProxy(const engine::IClock& clock, RelayReconnectionSettings settings)
    : clock_(clock), settings_(settings)
{
}

int InternetReconnectionTransportProxy::Reconnect(const ConnectionData& data)
{
    std::lock_guard lock(mutex_);
    connectionData_ = data;
    StartReconnectJob();
    // 0 means the job is armed, not that a link exists; the first attempt waits for the next Tick.
    return 0;
}

// The caller holds mutex_. Zeroing the total gives a repeated Reconnect the full time again.
void InternetReconnectionTransportProxy::StartReconnectJob()
{
    StopReconnectionJob();
    Logger::Log("[StartReconnectJob]");
    jobRunning_ = true;
    jobStarted_ = false;
    jobTotal_ = std::chrono::milliseconds(0);
}

void InternetReconnectionTransportProxy::StopReconnectionJob()
{
    Logger::Log("[StopReconnectionJob]");
    jobRunning_ = false;
}

bool InternetReconnectionTransportProxy::IsReconnecting() const
{
    std::lock_guard lock(mutex_);
    return jobRunning_;
}

int InternetReconnectionTransportProxy::ReconnectTimeout()
{
    {
        std::lock_guard lock(mutex_);
        Logger::LogNetwork("[InternetReconnectionTransportProxy][ReconnectTimeout]");
        StopReconnectionJob();
    }
    // The link being given up is closed and its threads stopped before NotConnected is reported.
    if (Transport()) {
        Transport()->ReconnectTimeout();
    }
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    std::lock_guard lock(mutex_);
    // The handlers run on the main thread, at the next tick.
    reconnectTimeoutSync_ = true;
    return 0;
}

int InternetReconnectionTransportProxy::SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback)
{
    std::lock_guard lock(mutex_);
    onReconnectionTimeout_.push_back(std::move(callback));
    return 0;
}

int InternetReconnectionTransportProxy::ClearSubscriptions()
{
    std::lock_guard lock(mutex_);
    onReconnectionTimeout_.clear();
    return 0;
}

int InternetReconnectionTransportProxy::Disconnect()
{
    {
        std::lock_guard lock(mutex_);
        // Disarmed before the link is closed, otherwise the next Tick could connect it again.
        StopReconnectionJob();
    }
    return ATransportProxy::Disconnect();
}

void InternetReconnectionTransportProxy::ProxyTransportStatusChanged(ETransportStatus newStatus)
{
    ATransportProxy::ProxyTransportStatusChanged(newStatus);
    Logger::LogNetwork("[InternetReconnectionTransportProxy][ProxyTransportStatusChanged] - " + std::string(ToString(newStatus)));
    if (newStatus == ETransportStatus::ETransportStatus_Connected) {
        std::lock_guard lock(mutex_);
        if (jobRunning_) {
            StopReconnectionJob();
        }
    }
}

void InternetReconnectionTransportProxy::Tick()
{
    std::vector<ReconnectionTimeoutCallback> timeoutHandlers;
    bool connect = false;
    bool giveUp = false;
    ConnectionData target;
    {
        std::lock_guard lock(mutex_);
        if (reconnectTimeoutSync_) {
            reconnectTimeoutSync_ = false;
            Logger::LogNetwork("[InternetReconnectionTransportProxy][Update]: reconnection time-out handed to the main thread");
            // Works on a copy, so a handler may subscribe or clear the list while the loop below
            // runs.
            timeoutHandlers = onReconnectionTimeout_;
        }
        if (jobRunning_) {
            const auto now = clock_.Now();
            if (!jobStarted_) {
                jobStarted_ = true;
                nextAttemptAt_ = now;
            }
            if (now >= nextAttemptAt_) {
                // The total counts booked intervals, not measured time. With the defaults,
                // attempts start at totals 0, 2000, up to 80000, which is 41 attempts; the next
                // due pass finds 82000 >= 80001 and gives up, about 82 s after the first.
                if (jobTotal_ >= settings_.GiveUpAfter) {
                    giveUp = true;
                } else {
                    connect = true;
                    target = connectionData_;
                    jobTotal_ += settings_.RetryInterval;
                    // Steps from the planned time rather than from `now`, so late ticks don't
                    // shift the schedule. After a long stall several attempts can fall due, and
                    // they go out one per Tick.
                    nextAttemptAt_ += settings_.RetryInterval;
                }
            }
        }
    }
    for (const auto& handler : timeoutHandlers) {
        handler();
    }
    if (giveUp) {
        // Takes mutex_ itself, so it has to run after the block above has released it. It sets
        // reconnectTimeoutSync_, so the subscribers hear of the time-out one Tick later.
        ReconnectTimeout();
    } else if (connect && Transport()) {
        // The TCP transport replaces an attempt that is still running.
        Transport()->Connect(target);
    }
}

void InternetReconnectionTransportProxy::Teardown()
{
    std::lock_guard lock(mutex_);
    StopReconnectionJob();
}

} // namespace NetworkCore
