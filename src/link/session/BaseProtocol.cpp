#include "link/session/BaseProtocol.h"

#include <stdexcept>

namespace NetworkCore {

int BaseProtocol::SendRaw(const Bytes& bytes) { return SendThroughGate(bytes); }

int BaseProtocol::SendString(const std::string&, const std::function<void()>&)
{
    throw std::logic_error("BaseProtocol::SendString is not implemented");
}

void BaseProtocol::OnServerCallback(const Bytes&) { throw std::logic_error("BaseProtocol::OnServerCallback is not implemented"); }

int BaseProtocol::SendThroughGate(const Bytes& bytes)
{
    ITransport* transport = Transport();
    if (!transport) {
        return 1;
    }
    switch (transport->GetTransportStatus()) {
    case ETransportStatus::ETransportStatus_Connected:
    case ETransportStatus::ETransportStatus_Authorizing:
    case ETransportStatus::ETransportStatus_Ready:
        return transport->Send(bytes);
    default:
        return 1;
    }
}

} // namespace NetworkCore
