/*
 * Sends queued events one at a time: SendEvent adds to the queue and starts a post if none is
 * running, and the end of each post starts the next. Events are ignored until Init has made the
 * queue.
 */
#include "network/analytics/AnalyticSender.h"

#include "network/analytics/RemoteServer.h"

namespace PVA::Network {

AnalyticSender::AnalyticSender(RemoteServer& server) : server_(server) {}

// A completion that arrives later sees the flag down and leaves the destroyed object alone.
AnalyticSender::~AnalyticSender() { *alive_ = false; }

// A second call replaces the queue with an empty one, dropping the events still waiting.
void AnalyticSender::Init() { _eventsQueue.emplace(); }

void AnalyticSender::SendEvent(AnalyticsEventType type)
{
    if (!_eventsQueue) {
        return;
    }
    _eventsQueue->push_back(type);
    StartSendingNextFromQueue();
}

void AnalyticSender::StartSendingNextFromQueue()
{
    if (_sending || !_eventsQueue || _eventsQueue->empty()) {
        return;
    }
    _sending = true;
    // The event leaves the queue before its post starts, and nothing here puts it back.
    server_.SendAnalyticsHttpPostRequestAsync(GetNextEventCode(), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto flag = alive.lock(); !flag || !*flag) {
            return;
        }
        // Must be reset first, or the call below would return at its guard.
        _sending = false;
        StartSendingNextFromQueue();
    });
}

std::string AnalyticSender::GetNextEventCode()
{
    // Needs a queue that exists and is not empty, which StartSendingNextFromQueue checks before
    // calling.
    const AnalyticsEventType type = _eventsQueue->front();
    _eventsQueue->pop_front();
    return AnalyticsEventCode(type);
}

} // namespace PVA::Network
