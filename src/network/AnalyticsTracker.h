#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::Network {

// The usage analytics. The network client's tracker publishes itself when it is built; until one
// exists, Init does nothing.
class AnalyticsTracker : public Core::Controllers::Singleton<AnalyticsTracker> {
public:
    virtual ~AnalyticsTracker() = default;

    // Once per run, when the app has entered.
    static void Init()
    {
        if (AnalyticsTracker* tracker = Instance()) {
            tracker->StartSession();
        }
    }

protected:
    AnalyticsTracker() = default;
    // Creates the sender's event queue and sends the application-enter event.
    virtual void StartSession() = 0;
};

} // namespace PVA::Network
