/*
 * Sits between two chain members: calls made on the proxy go down to the inner transport, while
 * the inner transport's messages and statuses come up through the two virtual Proxy methods, which
 * derived proxies override to delay or watch them. With no inner transport, int calls return 1 and
 * the rest answer with an empty value.
 */
#include "link/transport/ATransportProxy.h"

namespace NetworkCore {

ITransport* ATransportProxy::SetTransport(ITransport* inner)
{
    transport_ = inner;
    if (inner) {
        // The handler holds a bare `this` and is added beside earlier ones, so the proxy must stay
        // alive while `inner` can call back, and linking the same `inner` twice would deliver each
        // message twice.
        inner->serverCallback.Add([this](const Bytes& data) { ProxyServerCallback(data); });
        inner->transportStatusChanged.Add([this](ETransportStatus status) { ProxyTransportStatusChanged(status); });
    }
    return this;
}

int ATransportProxy::Connect(const std::string& host) { return transport_ ? transport_->Connect(host) : 1; }
int ATransportProxy::Connect(const ConnectionData& data) { return transport_ ? transport_->Connect(data) : 1; }
// Calls the inner Connect, not its Reconnect, so a proxy that doesn't override this makes one
// plain attempt.
int ATransportProxy::Reconnect(const std::string& host) { return transport_ ? transport_->Connect(host) : 1; }
int ATransportProxy::Reconnect(const ConnectionData& data) { return transport_ ? transport_->Connect(data) : 1; }
int ATransportProxy::ReconnectTimeout() { return transport_ ? transport_->ReconnectTimeout() : 1; }
int ATransportProxy::SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback) { return 1; }
int ATransportProxy::ClearSubscriptions() { return 1; }
int ATransportProxy::Disconnect() { return transport_ ? transport_->Disconnect() : 1; }

ETransportStatus ATransportProxy::GetTransportStatus()
{
    return transport_ ? transport_->GetTransportStatus() : ETransportStatus::ETransportStatus_None;
}

ITransport::EServerSearchMode ATransportProxy::GetServerSearchMode()
{
    return transport_ ? transport_->GetServerSearchMode() : EServerSearchMode::NONE;
}

std::string ATransportProxy::GetServerHost() { return transport_ ? transport_->GetServerHost() : std::string(); }
int ATransportProxy::Send(const Bytes& data) { return transport_ ? transport_->Send(data) : 1; }
std::uint64_t ATransportProxy::ReceivedBytes() const { return transport_ ? transport_->ReceivedBytes() : 0; }

void ATransportProxy::ChangeTransportStatus(ETransportStatus newStatus)
{
    // Nothing is stored in the proxy: the inner member keeps the status, and its report comes back
    // through ProxyTransportStatusChanged.
    if (transport_) {
        transport_->ChangeTransportStatus(newStatus);
    }
}

void ATransportProxy::DropLink()
{
    if (transport_) {
        transport_->DropLink();
    }
}

void ATransportProxy::ProxyServerCallback(const Bytes& data) { serverCallback.Invoke(data); }
void ATransportProxy::ProxyTransportStatusChanged(ETransportStatus newStatus) { transportStatusChanged.Invoke(newStatus); }

} // namespace NetworkCore
