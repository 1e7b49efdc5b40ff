#pragma once

// The desktop confirmed a request that changes the active layout.

#include "foundation/events/EventBase.h"

namespace PVA::Network {

// The active layout is about to change.
class NetworkActiveLayoutBeginToChangeEvent : public MerrowinLab::Events::EventBase<NetworkActiveLayoutBeginToChangeEvent> {};

} // namespace PVA::Network
