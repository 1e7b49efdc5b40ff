#pragma once

// The kind of link to the desktop changed.

#include "foundation/events/EventBase.h"
#include "link/connection/NetworkConnectionType.h"

namespace PVA::Network {

// The payload of NetworkConnectionChangedEvent.
struct NetworkConnectionChangedEventData {
    NetworkCore::NetworkConnectionType NewConnectionType{};
    NetworkCore::NetworkConnectionType OldConnectionType{};
};

// The connection-type state machine switched.
class NetworkConnectionChangedEvent : public MerrowinLab::Events::EventBase<NetworkConnectionChangedEvent, NetworkConnectionChangedEventData> {
public:
    using Data = NetworkConnectionChangedEventData;
};

} // namespace PVA::Network
