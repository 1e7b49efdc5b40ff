#pragma once

// Discovery found a desktop server.

#include "UdpMessage.pb.h"
#include "foundation/events/EventBase.h"

namespace PVA::Network {

// Discovery reported a host; the payload is the server's information record.
class NetworkHostAvailableEvent : public MerrowinLab::Events::EventBase<NetworkHostAvailableEvent, Pavox::Network::Proto::UdpMessage::ServerInfo> {};

} // namespace PVA::Network
