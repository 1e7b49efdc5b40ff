#pragma once

// A link protocol that keeps every event the app sends, and sends nothing.
#include "link/session/IProtocol.h"

#include <vector>

namespace pva_test {

class EventRecordingProtocol final : public NetworkCore::IProtocol {
public:
    int SendEvent(const NetworkCore::EventInfo& event) override
    {
        events.push_back(event);
        return 0;
    }
    std::vector<NetworkCore::EventInfo> events;
};

} // namespace pva_test
