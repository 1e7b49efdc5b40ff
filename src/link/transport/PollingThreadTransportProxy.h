#pragma once

#include "link/transport/ATransportProxy.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace NetworkCore {

// Moves every callback of the inner transport (status changes from its socket thread, messages
// from its completions) onto one polling thread, in the order they arrived.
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

    PollingThreadTransportProxy();
    ~PollingThreadTransportProxy() override;

    void ProxyServerCallback(const Bytes& data) override;
    void ProxyTransportStatusChanged(ETransportStatus newStatus) override;
    // Stops the polling thread; events still queued, and any that arrive later, are dropped.
    void Teardown() override;

    void AddEvent(EPollingThreadTransportProxyEvent kind, Bytes data, ETransportStatus status);
    void AddEvent(EPollingThreadTransportProxyEvent kind, Bytes data);
    void AddEvent(EPollingThreadTransportProxyEvent kind, ETransportStatus status);

    std::size_t QueuedEvents() const;

private:
    void PollNetworkMessages();
    void Deliver(const PollingThreadTransportProxyEvent& event);

    std::atomic<bool> isActive_{true};
    std::atomic<std::int64_t> newDataArrived_{0};
    mutable std::mutex queueMutex_;
    std::deque<PollingThreadTransportProxyEvent> netEvents_;
    std::thread eventUpdateJob_;
};

} // namespace NetworkCore
