#pragma once

#include "network/analytics/AnalyticsData.h"
#include "network/analytics/HttpClient.h"
#include "network/analytics/RemoteServerSettings.h"
#include "network/analytics/SupportMessage.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scheduler;
}

namespace PVA::Network {

// Posts the analytics events and the support messages to the maker's web API. Main thread; each
// kind has its own client, so one of each can be under way. With no address set nothing is sent.
class RemoteServer {
public:
    using DescribeDevice = std::function<AnalyticsData::Device()>;

    RemoteServer(engine::Scheduler& scheduler, RemoteServerSettings settings, DescribeDevice describeDevice);
    ~RemoteServer();
    RemoteServer(const RemoteServer&) = delete;
    RemoteServer& operator=(const RemoteServer&) = delete;

    // done runs when the post has ended, failed (logged) or was not made.
    void SendAnalyticsHttpPostRequestAsync(const std::string& eventUid, std::function<void()> done);
    // Fire and forget, with toasts; a message while one is under way is ignored, its callback too.
    // The callback hears whether the web API took the message.
    void SendSupportMessage(const SupportMessage& message, const AttachmentInfo& attachmentInfo, std::function<void(bool sent)> onSendingEnded);
    // The answer, or a failure when no address is set (nothing posted).
    void SendSupport(const SupportMessage& message, const AttachmentInfo& attachmentInfo, HttpClient::Done done);

    const RemoteServerSettings& Settings() const { return settings_; }
    // A support message is under way: another one would be ignored.
    bool IsSendingSupportMessage() const { return _sending; }

private:
    void LogAnalyticsFailure(const HttpResponse& response) const;

    engine::Scheduler& scheduler_;
    const RemoteServerSettings settings_;
    DescribeDevice describeDevice_;
    HttpClient analyticsClient_;
    HttpClient supportClient_;
    bool _sending = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::Network
