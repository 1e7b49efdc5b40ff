#pragma once

// The link to the desktop is up (nothing raises it).

#include "foundation/events/EventBase.h"

namespace PVA::Network {

// The link to the desktop is up.
class NetworkConnectedEvent : public MerrowinLab::Events::EventBase<NetworkConnectedEvent> {};

} // namespace PVA::Network
