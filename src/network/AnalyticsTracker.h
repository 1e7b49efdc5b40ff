#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "link/connection/NetworkConnectionType.h"

namespace PVA::Network {

// The usage analytics. The network client's tracker publishes itself when it is built; its session
// starts once, when the app has entered. Until a tracker exists, entering starts nothing.
class AnalyticsTracker : public Core::Controllers::Singleton<AnalyticsTracker> {
public:
    virtual ~AnalyticsTracker() = default;

    // The connection menu's steps of the funnel; a tracker that sends nothing ignores them.
    virtual void OnSelectConnectionType(NetworkCore::NetworkConnectionType) {}
    virtual void OnAttemptConnect(NetworkCore::NetworkConnectionType) {}

protected:
    // The tracker hears the lifecycle itself, so the app's lifecycle states need not know it.
    AnalyticsTracker()
        : appEntered_(Core::Signals::AppStateChangedEvent::SubscribeToken([this](const Core::Signals::AppStateChangedEvent::SignalData& data) {
              if (data.CurrentAppState == Core::States::ApplicationStateType::EnterApp) {
                  StartSession();
              }
          }))
    {
    }
    // Creates the sender's event queue and sends the application-enter event.
    virtual void StartSession() = 0;

private:
    engine::Subscription appEntered_;
};

} // namespace PVA::Network
