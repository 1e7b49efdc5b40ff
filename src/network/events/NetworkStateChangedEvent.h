#pragma once

// The network session machine switched.

#include "foundation/events/EventBase.h"

namespace PVA::Network {

// The network session machine switched.
class NetworkStateChangedEvent : public MerrowinLab::Events::EventBase<NetworkStateChangedEvent> {};

} // namespace PVA::Network
