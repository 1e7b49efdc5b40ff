#pragma once

#include "network/analytics/AnalyticsEventType.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace PVA::Network {

class RemoteServer;

// Queues the analytics events and posts them one after another, in the order given. Main thread.
class AnalyticSender {
public:
    explicit AnalyticSender(RemoteServer& server);
    ~AnalyticSender();
    AnalyticSender(const AnalyticSender&) = delete;
    AnalyticSender& operator=(const AnalyticSender&) = delete;

    // Makes the queue; events given before are not queued.
    void Init();
    void SendEvent(AnalyticsEventType type);
    void StartSendingNextFromQueue();
    // Dequeues one event and gives its code.
    std::string GetNextEventCode();

private:
    RemoteServer& server_;
    std::optional<std::deque<AnalyticsEventType>> _eventsQueue;
    bool _sending = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::Network
