/*
 * Turns the inner transport's callbacks into queued events. AddEvent, on the caller's thread,
 * applies the bound and appends; PollNetworkMessages, on the thread started by the constructor,
 * takes events out one at a time and has Deliver call this proxy's own handlers. queueMutex_
 * guards the queue and its counts and is not held while handlers run, so a slow handler delays
 * delivery but doesn't block the socket side. Teardown ends the loop.
 */
#include "link/transport/PollingThreadTransportProxy.h"

#include "link/logging/Logger.h"
#include "link/transport/SpinWait.h"

#include <algorithm>
#include <exception>

namespace NetworkCore {

// The thread starts here and uses the other members at once, so eventUpdateJob_ must stay the last
// one declared: members are initialized in declaration order.
PollingThreadTransportProxy::PollingThreadTransportProxy(PollingQueueSettings limits)
    : limits_(limits), eventUpdateJob_([this] { PollNetworkMessages(); })
{
}

PollingThreadTransportProxy::~PollingThreadTransportProxy() { Teardown(); }

void PollingThreadTransportProxy::Teardown()
{
    isActive_.store(false, std::memory_order_release);
    // A handler may call this on the polling thread, which can't join itself; the loop then ends
    // once that handler returns.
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
    PollingThreadTransportProxyEvent event{kind, std::move(data), status};
    bool overrun = false;
    {
        std::lock_guard lock(queueMutex_);
        if (kind == EPollingThreadTransportProxyEvent::EPollingThreadTransportProxyEvent_IncomingData) {
            // After an overrun, messages are discarded without another drop until a status
            // arrives.
            if (overrun_) {
                return;
            }
            // Statuses always queue: they are few, and the drop below reports one.
            const std::size_t cost = CostOf(event);
            // One message always fits, so a frame of the longest length allowed gets through.
            if (queuedMessages_ > 0 && (queuedMessages_ + 1 > limits_.MaxMessages || queuedBytes_ + cost > limits_.MaxBytes)) {
                overrun_ = overrun = true;
            } else {
                ++queuedMessages_;
                queuedBytes_ += cost;
                peakQueuedBytes_ = std::max(peakQueuedBytes_, queuedBytes_);
            }
        } else {
            // A status, such as the NotConnected that follows the drop, marks a new phase of the
            // link, so messages are taken again.
            overrun_ = false;
        }
        if (!overrun) {
            netEvents_.push_back(std::move(event));
        }
    }
    if (overrun) {
        Logger::LogError("[PollingThreadTransportProxy]: the peer is more than " + std::to_string(limits_.MaxMessages) + " messages or "
            + std::to_string(limits_.MaxBytes) + " bytes ahead of the main thread; dropping the link");
        // Called without queueMutex_, because the status it reports can come straight back into
        // AddEvent, which locks it. Messages queued before the overrun are still delivered.
        DropLink();
        return;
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

std::size_t PollingThreadTransportProxy::PeakQueuedBytes() const
{
    std::lock_guard lock(queueMutex_);
    return peakQueuedBytes_;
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
                    if (event.ProxyEvent == EPollingThreadTransportProxyEvent::EPollingThreadTransportProxyEvent_IncomingData) {
                        --queuedMessages_;
                        // Data keeps its size on the way through the queue, so this takes off
                        // exactly what AddEvent added, and the count returns to 0 when no message
                        // waits. The message being delivered no longer counts against the bound.
                        queuedBytes_ -= CostOf(event);
                    }
                }
                // Checked again for each event, so Teardown doesn't have to wait for a long queue
                // to be delivered.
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
        // An exception leaving the thread's function would end the process. One thrown by a
        // handler also skips the handlers after it, for this event only.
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
