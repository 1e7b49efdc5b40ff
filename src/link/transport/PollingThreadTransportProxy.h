#pragma once

#include "link/transport/ATransportProxy.h"
#include "link/transport/PollingQueueSettings.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace NetworkCore {

// Moves every callback of the inner transport (status changes from its socket thread, messages
// from its completions) onto one polling thread, in the order they arrived. Received messages
// queue within a bound; a peer that overruns it has its link dropped with a log line.
class PollingThreadTransportProxy final : public ATransportProxy {
public:
    enum class EPollingThreadTransportProxyEvent : std::int32_t {
        EPollingThreadTransportProxyEvent_IncomingData = 0,
        EPollingThreadTransportProxyEvent_TransportStatusChanged = 1,
    };
    struct PollingThreadTransportProxyEvent {
        EPollingThreadTransportProxyEvent ProxyEvent = EPollingThreadTransportProxyEvent::EPollingThreadTransportProxyEvent_IncomingData;
        Bytes Data;
        ETransportStatus TransportStatus = ETransportStatus::ETransportStatus_None;
    };

    explicit PollingThreadTransportProxy(PollingQueueSettings limits = {});
    ~PollingThreadTransportProxy() override;

    void ProxyServerCallback(const Bytes& data) override;
    void ProxyTransportStatusChanged(ETransportStatus newStatus) override;
    // Stops the polling thread; events still queued, and any that arrive later, are dropped.
    void Teardown() override;

    void AddEvent(EPollingThreadTransportProxyEvent kind, Bytes data, ETransportStatus status);
    void AddEvent(EPollingThreadTransportProxyEvent kind, Bytes data);
    void AddEvent(EPollingThreadTransportProxyEvent kind, ETransportStatus status);

    std::size_t QueuedEvents() const;
    // The most bytes (by the bound's count) queued at once.
    std::size_t PeakQueuedBytes() const;

private:
    void PollNetworkMessages();
    void Deliver(const PollingThreadTransportProxyEvent& event);
    // What one queued message counts against PollingQueueSettings::MaxBytes beyond its bytes.
    static constexpr std::size_t kBytesPerMessage = sizeof(PollingThreadTransportProxyEvent);
    static std::size_t CostOf(const PollingThreadTransportProxyEvent& event) { return event.Data.size() + kBytesPerMessage; }

    const PollingQueueSettings limits_;

    std::atomic<bool> isActive_{true};
    std::atomic<std::int64_t> newDataArrived_{0};
    mutable std::mutex queueMutex_;
    std::deque<PollingThreadTransportProxyEvent> netEvents_;  // under queueMutex_, as the counts below
    std::size_t queuedMessages_ = 0;
    std::size_t queuedBytes_ = 0;
    std::size_t peakQueuedBytes_ = 0;
    bool overrun_ = false;  // until the next status: one drop per overrun
    std::thread eventUpdateJob_;
};

} // namespace NetworkCore
