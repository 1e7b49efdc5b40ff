#pragma once

#include "engine/reactive/Disposable.h"
#include "network/AnalyticsTracker.h"
#include "network/analytics/AnalyticSender.h"

namespace PVA::Network {

class RemoteServer;

// The connection funnel of one run, from entering the app to the first successful connection:
// each step is sent once through the analytics sender, and nothing after that connection.
class RemoteAnalyticsTracker final : public AnalyticsTracker {
public:
    // Hears the network client's status itself: a connection that succeeds ends the funnel.
    explicit RemoteAnalyticsTracker(RemoteServer& server);

    void Init();
    void SendEvent(AnalyticsEventType type);
    void OnSelectConnectionType(NetworkCore::NetworkConnectionType type) override;
    void OnAttemptConnect(NetworkCore::NetworkConnectionType type) override;
    void OnSuccessfulConnect(NetworkCore::NetworkConnectionType type);
    void StopAnalyze() { _send = false; }

protected:
    void StartSession() override { Init(); }

private:
    // The event of the connection type; none for Default.
    void SendFor(NetworkCore::NetworkConnectionType type, AnalyticsEventType wifi, AnalyticsEventType bluetooth, AnalyticsEventType internet);

    AnalyticSender sender_;
    bool _send = true;
    engine::Subscription connected_;
};

} // namespace PVA::Network
