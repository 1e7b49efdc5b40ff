#include "link/transport/PollingThreadTransportProxy.h"

#include "link/logging/Logger.h"
#include "link/transport/SpinWait.h"

#include <exception>

namespace NetworkCore {

PollingThreadTransportProxy::PollingThreadTransportProxy() : eventUpdateJob_([this] { PollNetworkMessages(); }) {}

PollingThreadTransportProxy::~PollingThreadTransportProxy() { Teardown(); }

void PollingThreadTransportProxy::Teardown()
{
    isActive_.store(false, std::memory_order_release);
    if (eventUpdateJob_.joinable() && eventUpdateJob_.get_id() != std::this_thread::get_id()) {
        eventUpdateJob_.join();
    }
}

void PollingThreadTransportProxy::ProxyServerCallback(const Bytes& data)
{
    AddEvent(EPollingThreadTransportProxyEvent::EPollingThreadTransportProxyEvent_IncomingData, data);
}

void PollingThreadTransportProxy::ProxyTransportStatusChanged(ETransportStatus newStatus)
{
    AddEvent(EPollingThreadTransportProxyEvent::EPollingThreadTransportProxyEvent_TransportStatusChanged, newStatus);
}

void PollingThreadTransportProxy::AddEvent(EPollingThreadTransportProxyEvent kind, Bytes data, ETransportStatus status)
{
    if (!isActive_.load(std::memory_order_acquire)) {
        return;
    }
    {
        std::lock_guard lock(queueMutex_);
        netEvents_.push_back({kind, std::move(data), status});
    }
    newDataArrived_.exchange(1);
}

void PollingThreadTransportProxy::AddEvent(EPollingThreadTransportProxyEvent kind, Bytes data)
{
    AddEvent(kind, std::move(data), ETransportStatus::ETransportStatus_None);
}

void PollingThreadTransportProxy::AddEvent(EPollingThreadTransportProxyEvent kind, ETransportStatus status)
{
    AddEvent(kind, Bytes(), status);
}

std::size_t PollingThreadTransportProxy::QueuedEvents() const
{
    std::lock_guard lock(queueMutex_);
    return netEvents_.size();
}

void PollingThreadTransportProxy::PollNetworkMessages()
{
    SpinWait spinner;
    while (isActive_.load(std::memory_order_acquire)) {
        // The flag is set after each event is queued and cleared before the drain: nothing is left behind.
        if (newDataArrived_.exchange(0) == 1) {
            for (;;) {
                PollingThreadTransportProxyEvent event;
                {
                    std::lock_guard lock(queueMutex_);
                    if (netEvents_.empty()) {
                        break;
                    }
                    event = std::move(netEvents_.front());
                    netEvents_.pop_front();
                }
                if (!isActive_.load(std::memory_order_acquire)) {
                    return;
                }
                Deliver(event);
            }
            spinner.Reset();
        }
        spinner.SpinOnce();
    }
}

void PollingThreadTransportProxy::Deliver(const PollingThreadTransportProxyEvent& event)
{
    // One bad frame must not stop the delivery of later ones.
    try {
        if (event.ProxyEvent == EPollingThreadTransportProxyEvent::EPollingThreadTransportProxyEvent_IncomingData) {
            serverCallback.Invoke(event.Data);
        } else {
            transportStatusChanged.Invoke(event.TransportStatus);
        }
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    } catch (...) {
        Logger::LogError("[PollingThreadTransportProxy]: unknown error in a handler");
    }
}

} // namespace NetworkCore
